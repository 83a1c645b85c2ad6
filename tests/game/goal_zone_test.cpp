// The measured game's second ending: the measuring bar rises through the tower when the food runs out
// and declares a win two seconds after it has left the last thing it touched; the goal zone's countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events.h"
#include "gameplay/tower.h"
#include "localisation/menu_english.h"
#include "localisation/menu_german.h"
#include "localisation/menu_localiser.h"
#include "menus/panel_manager.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/text_label.h"
#include "scoring/check_height.h"
#include "scoring/inside_goal.h"
#include "scoring/win_state.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

constexpr double kFrame = 1.0 / 60;

class MeasuringBar : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    CheckHeight::heightReached = 0;
    physics = &world.AddSystem<PhysicsSystem>();
    world.Build([this](World& w) {
      GameObject& b = w.CreateObject("bar");
      b.transform().localPosition = {0, -6, 0};
      collider = &b.AddComponent<BoxCollider2D>(Vec2{6, 0.2f});
      collider->SetTrigger(true);
      collider->SetEnabled(false);
      bar = &b.AddComponent<CheckHeight>();
      bar->speed = 3;
      label = &w.CreateObject("count").AddComponent<TextLabel>("?");
      bar->text = *label;
    });
    world.RunFrame(kFrame);
  }
  void RunFor(double seconds, double frame = kFrame) {
    const double end = world.clock().time + seconds;
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(frame);
  }
  // A piece that hangs still at `y` (no gravity, asleep), as a tower piece at rest would be.
  GameObject& Piece(float y) {
    GameObject& p = world.CreateObject("piece");
    p.transform().localPosition = {0, y, 0};
    Rigidbody2D& body = p.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0);
    p.AddComponent<BoxCollider2D>(Vec2{1, 1});
    return p;
  }
  int Wins() const { return static_cast<int>(trace.RaiseTimes("WinState.OnWin").size()); }

  testing::TraceCapture trace;
  World world;
  PhysicsSystem* physics = nullptr;
  BoxCollider2D* collider = nullptr;
  CheckHeight* bar = nullptr;
  TextLabel* label = nullptr;
};

TEST_F(MeasuringBar, StartsAtTheEndOfTheGameAndCountsOneAFrameWhateverItsLength) {
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(CheckHeight::heightReached, 0);
  events::TurnCounter::OnZeroTurns.Raise();
  EXPECT_EQ(trace.Logs().back(), "Run Height Check");
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(bar->checkHeight);
  EXPECT_EQ(CheckHeight::heightReached, -180);

  RunFor(1);  // 60 frames
  EXPECT_EQ(CheckHeight::heightReached, -120);
  EXPECT_EQ(label->text(), "");  // empty below 0
  EXPECT_NEAR(bar->transform().position().y, -3, 1e-3);
  RunFor(1, 1.0 / 30);  // 30 longer frames: half the count, the same distance
  EXPECT_EQ(CheckHeight::heightReached, -90);
  EXPECT_NEAR(bar->transform().position().y, 0, 1e-3);
  RunFor(1.5);
  EXPECT_EQ(CheckHeight::heightReached, 0);
  EXPECT_EQ(label->text(), "0");
  RunFor(0.25);
  EXPECT_EQ(label->text(), "15");
}

TEST_F(MeasuringBar, RisesAlongItsOwnUpAxis) {
  bar->transform().localRotation = 90;  // its up points to -x
  events::TurnCounter::OnZeroTurns.Raise();
  RunFor(1);
  EXPECT_NEAR(bar->transform().position().x, -3, 1e-3);
  EXPECT_NEAR(bar->transform().position().y, -6, 1e-3);
}

TEST_F(MeasuringBar, ABarThatNeverTouchesAnythingNeverStopsNorWins) {
  events::TurnCounter::OnZeroTurns.Raise();
  RunFor(10);
  EXPECT_TRUE(bar->checkHeight);
  EXPECT_EQ(CheckHeight::heightReached, -180 + 600);
  EXPECT_EQ(Wins(), 0);
}

TEST_F(MeasuringBar, PassesThroughATowerAtRestAndWinsTwoSecondsAfterLeavingItsTop) {
  Piece(-2);
  Piece(-1.2f);  // overlaps the one below: the bar is always inside one of them
  RunFor(1);     // both fall asleep
  events::TurnCounter::OnZeroTurns.Raise();
  double stoppedAt = -1;
  for (int i = 0; i < 180 && stoppedAt < 0; ++i) {
    world.RunFrame(kFrame);
    if (!bar->checkHeight) stoppedAt = world.clock().time;
  }
  ASSERT_GT(stoppedAt, 0);
  EXPECT_TRUE(bar->collidedObjects.empty());
  // It stopped once it had left the top piece (top edge -0.7, bar half-thickness 0.1, so at -0.6),
  // a few frames later at most: contacts end after the physics step that sees them apart.
  EXPECT_GE(bar->transform().position().y, -0.6f);
  EXPECT_LE(bar->transform().position().y, -0.4f);
  const std::vector<std::string> logs = trace.Logs();
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "Entering Trigger"), 2);
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "Exiting Trigger"), 2);
  RunFor(1.9);
  EXPECT_EQ(Wins(), 0);
  RunFor(0.2);
  ASSERT_EQ(Wins(), 1);
  EXPECT_NEAR(trace.RaiseTimes("WinState.OnWin")[0] - stoppedAt, 2, kFrame + 1e-6);
}

// A bar that starts below open space, where pieces toppling off the tower fall past, senses only once
// it has risen to solid ground: without that, what it met down there stops it before the tower.
TEST_F(MeasuringBar, SensesOnlyOnceItHasRisenAsFarAsItsSceneAsks) {
  struct Case {
    float senseAfterRising;
    bool onAtStart;
    float stopsAbove, stopsBelow;  // where the bar stops, after leaving the piece it met last
  };
  const Case cases[] = {
      {0, true, -4.4f, -4.2f},   // leaves the low piece (top edge -4.5) and stops there
      {2, false, -1.4f, -1.2f},  // on at -4, past the low piece: it stops above the high one (top -1.5)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.senseAfterRising);
    bar->transform().localPosition = {0, -6, 0};
    collider->SetEnabled(false);
    GameObject& low = Piece(-5);
    GameObject& high = Piece(-2);
    RunFor(1);
    bar->senseAfterRising = c.senseAfterRising;
    events::TurnCounter::OnZeroTurns.Raise();
    EXPECT_EQ(collider->enabled(), c.onAtStart);
    for (int i = 0; i < 240 && bar->checkHeight; ++i)
      world.RunFrame(kFrame);
    ASSERT_FALSE(bar->checkHeight);
    EXPECT_TRUE(collider->enabled());
    EXPECT_GE(bar->transform().position().y, c.stopsAbove);
    EXPECT_LE(bar->transform().position().y, c.stopsBelow);
    world.Destroy(low);
    world.Destroy(high);
    RunFor(3);  // the pieces gone and the stop's win raised, before the next case
  }
}

// A scene that sets the top of the world (the ground's top) has every bar stop and win: above the ground
// when nothing stands on it (the tower fell), above the highest tower piece when its count can no longer
// reach zero (its first object gone), and where counting out stops it when the count works.
TEST_F(MeasuringBar, WithATopOfTheWorldEveryBarStopsAndWins) {
  struct Case {
    const char* name;
    std::vector<float> tower;  // the pieces' heights, bottom first (1 x 1 boxes)
    bool firstGone;            // the lowest piece is removed once the bar is inside both
    // How far the bar's underside stops above the top of what is left (the highest piece, or the ground):
    // just clear of it when counting out stops it, beyond the clearance when the top of the world does.
    float gapAtLeast, gapAtMost;
  };
  constexpr float kGround = -3.5f, kFrameRise = 3 * kFrame, kClear = CheckHeight::kClearance;
  const Case cases[] = {
      {"nothing stands on the ground", {}, false, kClear, kClear + 2 * kFrameRise},
      {"a tower it counts out", {-2, -1.2f}, false, -0.02f, 2 * kFrameRise},
      {"its first object has gone", {-2, -1.2f}, true, kClear, kClear + 2 * kFrameRise},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.Clear();
    bar->transform().localPosition = {0, -6, 0};
    bar->collidedObjects.clear();
    bar->groundTop = kGround;
    std::vector<SceneRef<GameObject>> pieces;
    for (const float y : c.tower) {
      GameObject& p = Piece(y);
      Tower::Of(world).TakeIn(p);
      pieces.emplace_back(p);
    }
    RunFor(1);
    events::TurnCounter::OnZeroTurns.Raise();
    double stoppedAt = -1;
    for (int i = 0; i < 240 && stoppedAt < 0; ++i) {
      world.RunFrame(kFrame);
      if (c.firstGone && bar->collidedObjects.size() == 2 && pieces.front())
        world.Destroy(*pieces.front().get());
      if (!bar->checkHeight) stoppedAt = world.clock().time;
    }
    ASSERT_GT(stoppedAt, 0) << "still rising at y = " << bar->transform().position().y;
    float top = kGround;
    for (const SceneRef<GameObject>& p : pieces)
      if (p) top = std::max(top, p.get()->GetComponent<BoxCollider2D>()->Bounds()->max.y);
    const float gap = collider->Bounds()->min.y - top;
    EXPECT_GE(gap, c.gapAtLeast);
    EXPECT_LE(gap, c.gapAtMost);
    RunFor(2.1);
    ASSERT_EQ(Wins(), 1);
    EXPECT_NEAR(trace.RaiseTimes("WinState.OnWin")[0] - stoppedAt, 2, kFrame + 1e-6);
    for (const SceneRef<GameObject>& p : pieces)
      if (p) world.Destroy(*p.get());
    collider->SetEnabled(false);
    RunFor(0.1);
  }
}

TEST_F(MeasuringBar, CountsObjectsOutByNumberNotByName) {
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  events::TurnCounter::OnZeroTurns.Raise();
  bar->OnTriggerEnter(a);
  bar->OnTriggerEnter(b);
  bar->OnTriggerExit(a);  // takes the last entry off, which is b's
  ASSERT_EQ(bar->collidedObjects.size(), 1u);
  EXPECT_EQ(bar->collidedObjects[0].get(), &a);
  EXPECT_TRUE(bar->checkHeight);
  bar->OnTriggerExit(b);
  EXPECT_FALSE(bar->checkHeight);
}

TEST_F(MeasuringBar, OnceItsFirstObjectIsGoneItNeverCountsOutAgain) {
  GameObject& first = world.CreateObject("first");
  GameObject& second = world.CreateObject("second");
  events::TurnCounter::OnZeroTurns.Raise();
  bar->OnTriggerEnter(first);
  bar->OnTriggerEnter(second);
  world.Destroy(first);
  world.RunFrame(kFrame);
  bar->OnTriggerExit(second);
  EXPECT_EQ(bar->collidedObjects.size(), 2u);
  EXPECT_TRUE(bar->checkHeight);
  RunFor(5);
  EXPECT_EQ(Wins(), 0);
}

TEST_F(MeasuringBar, ASecondEndOfGameStartsTheCountAgainWhetherRisingOrStopped) {
  GameObject& piece = world.CreateObject("piece");
  events::TurnCounter::OnZeroTurns.Raise();
  RunFor(0.5);
  events::TurnCounter::OnZeroTurns.Raise();  // while rising
  EXPECT_EQ(CheckHeight::heightReached, -180);
  bar->OnTriggerEnter(piece);
  bar->OnTriggerExit(piece);
  ASSERT_FALSE(bar->checkHeight);
  const float stoppedAt = bar->transform().position().y;
  events::TurnCounter::OnZeroTurns.Raise();  // after stopping
  EXPECT_TRUE(bar->checkHeight);
  EXPECT_TRUE(collider->enabled());
  RunFor(0.5);
  EXPECT_EQ(CheckHeight::heightReached, -150);
  EXPECT_GT(bar->transform().position().y, stoppedAt);
  EXPECT_EQ(Wins(), 0);
  RunFor(1.6);
  EXPECT_EQ(Wins(), 1);  // the win the stop scheduled still comes, though the bar rises again
  EXPECT_TRUE(bar->checkHeight);
}

class WinScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    world.Build([this](World& w) {
      spawner = &w.CreateObject("spawner");
      spawner->SetTag("AssetSpawner");
      GameObject& state = w.CreateObject("win state");
      text = &w.CreateObject("text").AddComponent<TextLabel>();
      state.AddComponent<WinState>().gameEndText = *text;
      panel = &w.CreateObject("win screen");
      panel->SetActive(false);
      w.CreateObject("panels").AddComponent<PanelManager>().winScreen = *panel;
    });
    world.RunFrame(kFrame);
  }
  World world;
  GameObject *spawner = nullptr, *panel = nullptr;
  TextLabel* text = nullptr;
};

TEST_F(WinScreen, ShowsTheCountInTheSameWordsInEveryLanguageAndStopsTheSpawner) {
  struct Case {
    float count;
    const char* shown;
  };
  const Case cases[] = {{42, "You stacked the assets 42 inches high!"},
                        {-12, "You stacked the assets -12 inches high!"},
                        {0, "You stacked the assets 0 inches high!"}};
  for (const auto& table : {Menu_ENGLISH::terms, Menu_GERMAN::terms}) {
    MenuLocaliser::stringCollection = table;
    for (const Case& c : cases) {
      spawner->SetActive(true);
      panel->SetActive(false);
      CheckHeight::heightReached = c.count;
      events::WinState::OnWin.Raise();
      EXPECT_EQ(text->text(), c.shown);
      EXPECT_TRUE(panel->activeSelf());
      EXPECT_FALSE(spawner->activeSelf());
    }
  }
}

TEST_F(WinScreen, PlayAgainHidesItAndAsksToPlay) {
  testing::TraceCapture trace;
  events::WinState::OnWin.Raise();
  ASSERT_TRUE(panel->activeSelf());
  world.FindByName("panels")->GetComponent<PanelManager>()->PlayAgainButton();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(trace.RaiseTimes("PanelManager.OnPlayButton").size(), 1u);
}

class GoalCountdown : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Build([this](World& w) {
      goal = &w.CreateObject("goal");
      goal->SetTag("Goal");
      other = &w.CreateObject("other");
      countdown = &w.CreateObject("piece").AddComponent<InsideGoal>();
    });
    world.RunFrame(kFrame);
  }
  void RunFor(double seconds) {
    const double end = world.clock().time + seconds;
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(kFrame);
  }
  int Count(const std::string& line) const {
    const std::vector<std::string> logs = trace.Logs();
    return static_cast<int>(std::count(logs.begin(), logs.end(), line));
  }
  testing::TraceCapture trace;
  World world;
  GameObject *goal = nullptr, *other = nullptr;
  InsideGoal* countdown = nullptr;
};

TEST_F(GoalCountdown, FiveSecondsInsideTheGoalWriteTheWinLine) {
  countdown->OnTriggerEnter(*other);  // not a goal: nothing
  EXPECT_EQ(Count("Inside Goal - Starting Countdown"), 0);
  countdown->OnTriggerEnter(*goal);
  EXPECT_EQ(Count("Inside Goal - Starting Countdown"), 1);
  RunFor(4.9);
  EXPECT_EQ(Count("You Win!"), 0);
  RunFor(0.2);
  EXPECT_EQ(Count("You Win!"), 1);
}

TEST_F(GoalCountdown, AnyLeaveStopsEveryCountdown) {
  countdown->OnTriggerEnter(*goal);
  RunFor(1);
  countdown->OnTriggerEnter(*goal);  // a second countdown beside the first
  RunFor(3.5);
  countdown->OnTriggerExit(*other);  // not the goal, and still it stops both
  EXPECT_EQ(Count("Leaving Goal - Stopping Countdown"), 1);
  RunFor(6);
  EXPECT_EQ(Count("You Win!"), 0);
}

TEST_F(GoalCountdown, TwoEntriesRunTwoCountdowns) {
  countdown->OnTriggerEnter(*goal);
  RunFor(1);
  countdown->OnTriggerEnter(*goal);
  RunFor(4.1);
  EXPECT_EQ(Count("You Win!"), 1);
  RunFor(1);
  EXPECT_EQ(Count("You Win!"), 2);
}

}  // namespace
}  // namespace tt
