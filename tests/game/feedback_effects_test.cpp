// The game's feedback, each on the smallest world that shows it: the squash and the crumbs of a
// landing, the camera's shake when more than half the tower falls, and the new-best flash and badge in
// the real game scene; each traced, and each still when motion is reduced (by the player's saved
// choice or by the system).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "feedback/collapse_shake.h"
#include "feedback/landing_puff.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"
#include "support/tutorial_scene.h"

namespace tt {
namespace {

// Tests step the world by this fixed amount, so frame counts below are times: 40 frames are about
// 0.67 s and 90 frames are 1.5 s.
constexpr double kFrame = 1.0 / 60;

// How motion is reduced for a case: not at all, by the saved choice, or by the system's ask.
enum class Reduced { No, ByChoice, BySystem };

// Holds one way of reducing motion for the length of a case. Build it after ResetSharedState,
// since it writes to the shared progress. Its destructor takes back only the environment variable;
// the saved choice stays until something else overwrites or resets it.
class MotionAsked {
 public:
  explicit MotionAsked(Reduced how) {
    // Writes false for BySystem too, so that case proves the system's ask is enough without the
    // saved choice.
    testing::SetProgress({.reduceMotion = how == Reduced::ByChoice});
    if (how == Reduced::BySystem) ::setenv("TT_SYSTEM_REDUCED_MOTION", "1", 1);
  }
  // The variable belongs to the whole process, so left set it would reduce motion in the cases
  // that follow. Unsetting one that was never set does nothing.
  ~MotionAsked() { ::unsetenv("TT_SYSTEM_REDUCED_MOTION"); }
  // A copy's destructor would unset the variable while the first object still relies on it.
  MotionAsked(const MotionAsked&) = delete;
  MotionAsked& operator=(const MotionAsked&) = delete;
};

// Narrows the trace's "effect" lines to one kind of effect, in the order they were written, so a
// test can count its own effect whatever others were traced. Gives an empty list when there are
// none.
std::vector<nlohmann::json> Effects(const testing::TraceCapture& trace, const std::string& what) {
  std::vector<nlohmann::json> found;
  for (const nlohmann::json& l : trace.Lines("effect"))
    if (l["what"] == what) found.push_back(l);
  return found;
}

class Feedback : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }

  // A member, so it is open before a test builds its World and closes after that World is gone.
  // Cases of one test share it, which is why each loop clears it first.
  testing::TraceCapture trace;
};

TEST_F(Feedback, ALandingSquashesThePieceAndPuffsCrumbsFromUnderIt) {
  for (const Reduced how : {Reduced::No, Reduced::ByChoice, Reduced::BySystem}) {
    SCOPED_TRACE(static_cast<int>(how));
    testing::ResetSharedState();
    MotionAsked motion(how);
    trace.Clear();
    World w;
    LandingPuff& puff = w.CreateObject("Landing Puff").AddComponent<LandingPuff>();
    std::vector<SpriteRenderer*> crumbs;
    for (auto& slot : puff.crumbs) {
      SpriteRenderer& crumb = w.CreateObject("Crumb").AddComponent<SpriteRenderer>();
      // Hidden to begin with, so a crumb seen enabled later was switched on by the puff.
      crumb.enabled = false;
      slot = crumb;
      crumbs.push_back(&crumb);
    }
    GameObject& piece = w.CreateObject("Food 3");
    piece.transform().localPosition = {1, -3, 0};
    SpriteRenderer& picture = piece.AddComponent<SpriteRenderer>();  // one unit across
    w.RunFrame(kFrame);
    Tower::Of(w).Join(piece);

    // These start at the resting values, so a picture that never stretches leaves exactly 1 and
    // the reduced cases can compare without a tolerance.
    float widest = 1, flattest = 1, farthest = 0;
    int crumbsShown = 0;
    for (int f = 0; f < 40; ++f) {
      w.RunFrame(kFrame);
      widest = std::max(widest, picture.stretch.x);
      flattest = std::min(flattest, picture.stretch.y);
      for (const SpriteRenderer* c : crumbs) {
        if (!c->enabled) continue;
        // Adds one per visible crumb per frame, not per crumb: two crumbs seen for three frames
        // make 6. Only zero or more than zero matters.
        ++crumbsShown;
        const Vec3 p = c->transform().position();
        // Measured from where the puff starts: the piece stands at (1, -3) and the crumbs leave
        // from 0.4 below it, at (1, -3.4).
        farthest = std::max(farthest, std::hypot(p.x - 1, p.y + 3.4f));
      }
    }
    const bool moves = how == Reduced::No;
    if (moves) {
      EXPECT_GT(widest, 1.1f) << "the picture squashes wider";
      EXPECT_LT(flattest, 0.9f) << "and flatter";
      EXPECT_GT(crumbsShown, 0);
      EXPECT_GT(farthest, 0.3f) << "the crumbs fly out";
    } else {
      EXPECT_EQ(widest, 1);
      EXPECT_EQ(flattest, 1);
      EXPECT_EQ(crumbsShown, 0);
    }
    // Afterwards the piece has its own shape and the crumbs are gone, whatever happened.
    EXPECT_EQ(picture.stretch, (Vec2{1, 1}));
    for (const SpriteRenderer* c : crumbs)
      EXPECT_FALSE(c->enabled);

    const auto lines = Effects(trace, "landing");
    // One line is expected in the reduced cases as well: the landing is still traced, and only its
    // "reduced" field tells that nothing moved.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["piece"], "Food 3");
    EXPECT_NEAR(lines[0]["x"].get<double>(), 1, 1e-6);
    EXPECT_NEAR(lines[0]["y"].get<double>(), -3.4, 1e-6) << "a little less than half its size under it";
    EXPECT_EQ(lines[0]["reduced"], !moves);
  }
}

// A piece with an outline puffs from the lowest part of it, wherever the piece is turned.
TEST_F(Feedback, TheCrumbsStartUnderTheLowestPartOfTheOutline) {
  struct Case {
    float turn;
    Vec2 bottom;
  };
  // Half the diagonal of the 0.6-wide square used below, about 0.424: how far a corner hangs under
  // the centre at a turn of 45 degrees.
  const float corner = 0.3f * std::sqrt(2.0f);
  // Unturned, two corners are equally low and the middle of the bottom edge is expected, (1,
  // -3.3). At 30 degrees the corner (-0.3, -0.3) is lowest: it turns to about (-0.110, -0.410),
  // which puts it at (0.890, -3.410).
  const Case cases[] = {{0, {1, -3.3f}}, {45, {1, -3 - corner}}, {30, {1 + 0.3f * (0.5f - 0.866f), -3 - 0.3f * (0.866f + 0.5f)}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    trace.Clear();
    World w;
    w.CreateObject("Landing Puff").AddComponent<LandingPuff>();
    GameObject& piece = w.CreateObject("Food 8");
    piece.transform().localPosition = {1, -3, 0};
    piece.transform().localRotation = c.turn;
    // The piece has no picture, so the start of the crumbs can only come from this outline. The
    // puff has no crumbs either; the traced position is all that is checked.
    piece.AddComponent<PolygonCollider2D>(std::vector<Polygon2D>{{{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}});
    w.RunFrame(kFrame);
    Tower::Of(w).Join(piece);
    w.RunFrame(kFrame);
    const auto lines = Effects(trace, "landing");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]["x"].get<double>(), c.bottom.x, 1e-3);
    EXPECT_NEAR(lines[0]["y"].get<double>(), c.bottom.y, 1e-3);
  }
}

TEST_F(Feedback, TheCameraShakesOnceWhenMoreThanHalfTheTowerFallsAtOnce) {
  struct Case {
    const char* name;
    int tower;             // pieces that joined
    int falls;             // how many fall
    double apart;          // seconds between falls
    bool byLeavingWorld;   // removed rather than dropped
    Reduced reduced;
    bool shakes;
  };
  // Three of four is more than half and two of four is not. Two of two shows that the share alone
  // does not decide, as a tower that small falls without a shake. With 2.5 s between falls, the
  // same three no longer count as one collapse.
  const Case cases[] = {
      {"three of four drop", 4, 3, 0.1, false, Reduced::No, true},
      {"three of four leave the world", 4, 3, 0.1, true, Reduced::No, true},
      {"two of four: only half", 4, 2, 0.1, false, Reduced::No, false},
      {"a tower of two falls whole", 2, 2, 0.1, false, Reduced::No, false},
      {"three of four, far apart", 4, 3, 2.5, false, Reduced::No, false},
      {"three of four, motion reduced", 4, 3, 0.1, false, Reduced::ByChoice, false},
  };
  const Vec3 home{0, 0, -10};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedState();
    MotionAsked motion(c.reduced);
    trace.Clear();
    World w;
    GameObject& camera = w.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = home;
    camera.AddComponent<Camera>().orthographicSize = 5;
    camera.AddComponent<CollapseShake>();
    std::vector<GameObject*> pieces;
    for (int i = 0; i < c.tower; ++i) {
      GameObject& p = w.CreateObject("Food");
      p.transform().localPosition = {1, -3 + static_cast<float>(i), 0};
      Tower::Of(w).Join(p);
      w.RunFrame(kFrame);  // one join a frame, as pieces land
      pieces.push_back(&p);
    }
    float moved = 0;
    // Runs the given time and keeps the largest sideways or vertical offset of the camera over all
    // calls. The frame count is rounded because the division can land just under a whole number:
    // 0.1 s must give 6 frames, not 5.
    auto watch = [&](double seconds) {
      for (int f = 0; f < static_cast<int>(std::lround(seconds / kFrame)); ++f) {
        w.RunFrame(kFrame);
        const Vec3 d = camera.transform().localPosition - home;
        moved = std::max(moved, std::hypot(d.x, d.y));
      }
    };
    for (int k = 0; k < c.falls; ++k) {
      // Takes pieces from the top down: in a tower of four, indices 3, 2 and 1. A piece falls
      // either by being destroyed or by jumping 2 units down in one step, so no physics is needed.
      GameObject& top = *pieces[static_cast<std::size_t>(c.tower - 1 - k)];
      if (c.byLeavingWorld)
        w.Destroy(top);
      else
        top.transform().localPosition.y -= 2;
      watch(c.apart);
    }
    // Gives a shake started by the last fall time to die out before the camera must be exactly
    // home again.
    watch(1);
    EXPECT_EQ(camera.transform().localPosition, home) << "the shake leaves the camera where it was";
    if (c.shakes) {
      EXPECT_GT(moved, 0.05f);
    } else {
      EXPECT_EQ(moved, 0);
    }
    const auto lines = Effects(trace, "shake");
    // A collapse with motion reduced is traced but not shown, so it writes its one line although
    // the camera stays still.
    const bool traced = c.shakes || c.reduced != Reduced::No;
    ASSERT_EQ(lines.size(), traced ? 1u : 0u);
    if (traced) {
      EXPECT_EQ(lines[0]["fell"], c.falls);
      // The size before the falls, even when the fallen pieces have left the world.
      EXPECT_EQ(lines[0]["tower"], c.tower);
      EXPECT_EQ(lines[0]["reduced"], c.reduced != Reduced::No);
    }
  }
}

// The HUD's best of the mode flashes when the game passes it, and the game-over card wears its badge
// when the result beat the best the mode had when the game began.
TEST_F(Feedback, ABeatenBestFlashesTheLabelAndBadgesTheCard) {
  struct Case {
    const char* name;
    const char* mode;
    float bestBefore;
    float reached;
    int pieces;
    Reduced reduced;
    // Expected apart because they differ: in a mode's first game there is no earlier best to pass,
    // so nothing flashes, yet the result still earns the badge.
    bool flashes, badge;
  };
  const Case cases[] = {
      {"beaten", "short", 2, 2.5f, 6, Reduced::No, true, true},
      {"not beaten", "short", 2, 1.5f, 6, Reduced::No, false, false},
      {"equalled is not beaten", "long", 2, 2, 6, Reduced::No, false, false},
      {"the mode's first game", "short", 0, 1, 3, Reduced::No, false, true},
      {"a tutorial keeps no best", "tutorial", 0, 3, 6, Reduced::No, false, false},
      {"an endless game without a tower", "endless", 0, 0, 0, Reduced::No, false, false},
      {"beaten, motion reduced", "short", 2, 2.5f, 6, Reduced::BySystem, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedState();
    MotionAsked motion(c.reduced);
    // Sets both bests so that short and long cases each find their own. The reduced case asks
    // through the environment, which this second SetProgress cannot undo.
    testing::SetProgress({.tutorialShown = true, .bestHeight_SHORT = c.bestBefore, .bestHeight_LONG = c.bestBefore});
    testing::TutorialScene scene;
    scene.Load(c.mode);
    scene.RunTo(4);
    TextLabel& label = *scene.world.FindByName("Mode Best Height")->GetComponent<TextLabel>();
    const Color before = label.color;
    GameObject& badge = *scene.world.FindByName("New Best Badge");
    EXPECT_FALSE(badge.activeSelf());

    // The height is set and announced by hand, so no tower has to be built to reach it.
    testing::SetGame({.highestY = c.reached});
    events::BestHeightTracker::OnUpdateHeightTracker.Raise();
    float grown = 1;
    bool recoloured = false;
    for (int f = 0; f < 90; ++f) {
      scene.world.RunFrame(kFrame);
      grown = std::max(grown, label.transform().localScale.x);
      // Remembers any change of colour, because an unreduced flash is back at its first colour
      // when the loop ends.
      recoloured |= !(label.color == before);
    }
    EXPECT_EQ(recoloured, c.flashes);
    EXPECT_EQ(grown > 1.05f, c.flashes && c.reduced == Reduced::No) << "a reduced flash keeps still";
    if (c.reduced == Reduced::No) {
      EXPECT_EQ(label.color, before) << "the flash ends where it began";
    }

    testing::SetGame({.highestY = c.reached, .resultHeight = c.reached, .resultPieces = c.pieces});
    events::GameOverScreen::OnGameOver.Raise();
    scene.RunTo(6);
    EXPECT_EQ(badge.activeSelf(), c.badge);
    if (c.badge) {
      EXPECT_EQ(scene.world.FindByName("New Best Text")->GetComponent<TextLabel>()->text(), "new best!");
    }
    const auto lines = Effects(scene.trace, "newBest");
    // The flash and the badge both trace as "newBest", so the flags add up to the count: 2 when a
    // best is beaten, 1 for a first game, otherwise 0.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.flashes) + static_cast<std::size_t>(c.badge));
    for (const auto& l : lines)
      EXPECT_EQ(l["reduced"], c.reduced != Reduced::No);
  }
}

}  // namespace
}  // namespace tt
