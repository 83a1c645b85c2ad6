// A live piece that can no longer be played is taken out of the game, so that the food counter moves on:
// one held fast where it lies, and one that never stays at rest long enough to be thrown. A free piece is never taken out, whatever
// the swipe did to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/collision_rules.h"
#include "gameplay/food_templates.h"
#include "gameplay/stuck_piece_check.h"
#include "scenes/game_play_field.h"
#include "support/gameplay_test_world.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

constexpr int kApple = 0, kCucumber = 24;

class StuckPiece : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetGameplayState();
    field.world.Build([](World& w) {
      AddPlayField(w);
      w.CreateObject("Stuck Piece Check").AddComponent<StuckPieceCheck>();
    });
  }
  void TearDown() override { testing::ResetGameplayState(); }

  GameObject& Food(int kind, Vec2 at, float turn) {
    GameObject& piece =
        field.world.Instantiate(SharedFoodTemplates().at(static_cast<std::size_t>(kind)), {at.x, at.y, 0}, turn);
    field.tower().LivePieceFound();  // the spawner has seen it
    return piece;
  }
  // A throw as the swipe reader makes it: announced, then handed to the live piece.
  void Throw(Vec2 swipe) {
    events::InputControl::OnShoot.Raise(swipe);
    field.tower().Throw(swipe);
  }
  // True once the piece is on its way out of the world, or gone.
  static bool Gone(const SceneRef<GameObject>& piece) { return !piece || piece.get()->IsRemoved(); }
  int TakenOut(const std::string& why) const {
    const std::vector<std::string> logs = trace.Logs();
    return static_cast<int>(std::count(logs.begin(), logs.end(), "Stuck piece taken out: " + why));
  }

  testing::TraceCapture trace;
  testing::GameplayWorld field;
};

// Where a cucumber ended up wedged in a long game that never ended: its middle inside the pad's tray,
// its ends pushed up and down by the tray's two faces, so every throw was undone in the same step.
TEST_F(StuckPiece, APieceHeldFastWhereItLiesIsTakenOutAtItsFirstThrowAndTheSpawnerLooksAgain) {
  const PlayFieldLayout& layout = GamePlayField();
  const SceneRef<GameObject> piece =
      Food(kCucumber, {layout.padCentre.x - 0.334f, layout.padCentre.y - 0.124f}, 41.1f);
  field.Step(30);
  ASSERT_TRUE(field.tower().canMove()) << "wedged at rest";
  const Vec3 wedgedAt = piece.get()->transform().position();
  Throw({0.17f, 0.25f});
  // Taken out within the check's moment, and from the place it was thrown from: the throw did not move it.
  bool gone = false;
  for (int i = 0; i < 10 && !gone; ++i) {
    ASSERT_NEAR((piece.get()->transform().position() - wedgedAt).Magnitude(), 0, 1e-3);
    field.Step();
    gone = Gone(piece);
  }
  ASSERT_TRUE(gone);
  EXPECT_EQ(field.tower().LivePiece(), nullptr);
  EXPECT_EQ(TakenOut("a throw could not move it"), 1);
  EXPECT_FALSE(field.tower().assetExists()) << "the spawner brings the next piece";
}

// Throws that leave a free piece where it lies, and one that takes it away: none of them takes it out.
TEST_F(StuckPiece, AFreePieceIsNeverTakenOut) {
  const PlayFieldLayout& layout = GamePlayField();
  struct Case {
    const char* name;
    Vec2 swipe;
    double waitFirst;  // seconds at rest on the pad before the swipe
    bool checkMoved;  // whether the swipe surely moves it (a swipe into the pad may bounce it or not)
    bool moved;
  };
  const Case cases[] = {
      {"a throw up and over", {0.2f, 0.3f}, 0, true, true},
      {"a tap", {0, 0}, 0, true, false},
      {"a swipe down into the pad", {0.02f, -0.3f}, 0, false, false},
      {"a throw after waiting longer than a piece may be restless", {0.2f, 0.3f}, 20, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.Clear();
    GameObject& piece = Food(kApple, layout.spawnPoint, 0);
    const SceneRef<GameObject> ref = piece;
    ASSERT_TRUE(field.StepUntil([&] { return field.tower().canMove(); }, 4));
    field.Step(static_cast<int>(c.waitFirst / testing::GameplayWorld::kStep));
    const Vec3 before = piece.transform().position();
    Throw(c.swipe);
    field.Step(25);  // half a second
    ASSERT_FALSE(Gone(ref));
    EXPECT_EQ(field.tower().LivePiece(), &piece);
    if (c.checkMoved) {
      EXPECT_EQ((piece.transform().position() - before).Magnitude() > 0.1f, c.moved);
    }
    EXPECT_EQ(TakenOut("a throw could not move it") + TakenOut("it never came to rest"), 0);
    field.world.Destroy(piece);
    field.Step();
  }
}

// Touching nothing, for longer than any throw flies: drifting slowly all the time, or still for a moment
// now and then but never for long enough to be aimed and thrown.
TEST_F(StuckPiece, APieceThatNeverSettlesIsTakenOutAfterItsTime) {
  struct Case {
    const char* name;
    int stillEvery;  // frames: still for half of each such stretch; 0 for never still
  };
  const Case cases[] = {{"drifting", 0}, {"still for a fifth of a second in every two fifths", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.Clear();
    GameObject& piece = Food(kApple, {0, 2}, 0);
    const SceneRef<GameObject> ref = piece;
    auto& body = *piece.GetComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetLinearDamping(0);
    const Vec2 drift{0.05f, 0};  // above the speed at which the physics lets a body sleep
    body.SetVelocity(drift);
    const double start = field.world.clock().time;
    for (int frame = 0; !Gone(ref) && field.world.clock().time - start < 20; ++frame) {
      if (c.stillEvery > 0) body.SetVelocity(frame % c.stillEvery < c.stillEvery / 2 ? Vec2{} : drift);
      field.Step();
    }
    ASSERT_TRUE(Gone(ref));
    const double lasted = field.world.clock().time - start;
    EXPECT_GT(lasted, StuckPieceCheck::kRestlessSeconds - 0.05);
    EXPECT_LT(lasted, StuckPieceCheck::kRestlessSeconds + 0.1);
    EXPECT_EQ(TakenOut("it never came to rest"), 1);
    EXPECT_FALSE(field.tower().assetExists());
  }
}

}  // namespace
}  // namespace tt
