// Spawning: one live piece at a time, each attempt counted off the food counter, nothing past the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/static_data.h"
#include "core/turn_counter.h"
#include "support/gameplay_test_world.h"
#include "support/progress.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

// Takes every live piece that rests into the tower at once and puts it away on a far shelf, so the
// spawner starts its next cycle without a throw.
class Joiner : public Component {
 public:
  void Update() override {
    for (GameObject* piece : world().FindAllWithTag("Asset")) {
      if (!Tower::Of(world()).canMove()) continue;
      piece->GetComponent<StickToAssets>()->RemoveComponents();
      piece->transform().SetPosition({40.0f + static_cast<float>(joined++), 1, 0});
    }
  }
  int joined = 0;
};

// A pad under the spawn point, a far shelf, the food counter and a spawner whose one kind counts its
// copies. The trace is captured from before the world exists.
struct SpawnRig {
  SpawnRig() {
    testing::SetGame({.mode = GameMode::Short});
    field.StaticBox("Pad", "Untagged", {0, -0.1f}, {3, 0.2f});
    field.StaticBox("Shelf", "Untagged", {80, 0}, {100, 1});
    GameObject& spawn = field.world.CreateObject("Spawn Point");
    spawn.SetTag("SpawnPoint");
    spawn.transform().localPosition = {0, 0.6f, 0};
    field.world.CreateObject("Counter").AddComponent<TurnCounter>();
    spawner = &field.world.CreateObject("Spawner").AddComponent<AssetSpawner>();
    spawner->asset = {kind};
  }
  int Raised(const std::string& name) const { return static_cast<int>(trace.RaiseTimes(name).size()); }

  testing::TraceCapture trace;
  testing::GameplayWorld field;
  AssetSpawner* spawner = nullptr;
  int built = 0;
  Template kind{"counted", [this](World& w) -> GameObject& {
                  ++built;
                  return testing::GameplayWorld::BuildPiece(w);
                }};
};

class Spawning : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetGameplayState(); }
  void TearDown() override { testing::ResetGameplayState(); }
};

TEST_F(Spawning, AShortGameShowsExactlyTwentyPiecesAndTheAttemptPastThemCreatesNothing) {
  SpawnRig rig;
  testing::GameplayWorld& field = rig.field;
  const int& built = rig.built;
  field.world.CreateObject("Joiner").AddComponent<Joiner>();
  ASSERT_TRUE(field.StepUntil([] { return CurrentGame::Turns() < 0; }, 120));
  field.Step(200);  // long after the end: still nothing more

  EXPECT_EQ(built, 20);
  EXPECT_EQ(CurrentGame::Turns(), -1);
  const std::vector<double> scheduled = rig.trace.RaiseTimes("AssetSpawner.OnSpawnAsset");
  const std::vector<double> attempts = rig.trace.RaiseTimes("TurnCounter.OnDecreaseTurns");
  ASSERT_EQ(attempts.size(), 21u);
  ASSERT_EQ(scheduled.size(), 21u);
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    // Announced when scheduled, 0.75 s (to the next physics frame) before the attempt.
    EXPECT_GE(attempts[i] - scheduled[i], 0.75 - 1e-9) << "attempt " << i + 1;
    EXPECT_LT(attempts[i] - scheduled[i], 0.75 + testing::GameplayWorld::kStep) << "attempt " << i + 1;
  }
  EXPECT_EQ(rig.Raised("TurnCounter.OnZeroTurns"), 1);
}

TEST_F(Spawning, ATowerPieceFallingOutCausesAnAttemptOnlyWhenNoPieceIsLive) {
  struct Case {
    const char* name;
    bool pastTheLastFood;  // otherwise a piece waits on the pad
    int attempts;          // after the fall
    int built;
    float turns;
  };
  const Case cases[] = {
      {"a piece waits: it is found again and nothing new comes", false, 0, 0, 19},
      {"past the last food: one more attempt, which creates nothing", true, 1, 0, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetGameplayState();
    SpawnRig rig;
    testing::GameplayWorld& field = rig.field;
    const int& built = rig.built;
    if (c.pastTheLastFood) {
      field.Step();
      testing::SetGame({.turns = 0});  // the twentieth piece is already in the tower
    }
    ASSERT_TRUE(field.StepUntil(
        [&] { return c.pastTheLastFood ? CurrentGame::Turns() < 0 : field.tower().canMove(); }, 5));
    field.Step(10);
    const int attemptsBefore = rig.Raised("TurnCounter.OnDecreaseTurns");
    const int builtBefore = built;

    GameObject& falling = field.world.CreateObject("Falling Tower Piece");
    field.tower().TakeIn(falling);
    falling.transform().localPosition = {10, -14.9f, 0};
    falling.AddComponent<Rigidbody2D>();
    falling.AddComponent<BoxCollider2D>();
    falling.AddComponent<OutOfBounds>();
    field.Step(150);

    EXPECT_EQ(field.world.FindByName("Falling Tower Piece"), nullptr);
    EXPECT_EQ(rig.Raised("TurnCounter.OnDecreaseTurns") - attemptsBefore, c.attempts);
    EXPECT_EQ(built - builtBefore, c.built);
    EXPECT_EQ(CurrentGame::Turns(), c.turns);
    EXPECT_EQ(field.world.FindAllWithTag("Asset").size(), c.pastTheLastFood ? 0u : 1u);
  }
}

TEST_F(Spawning, APieceFallingOutOfTheWorldIsRemovedAndTheNextOneScheduled) {
  SpawnRig rig;
  testing::GameplayWorld& field = rig.field;
  const int& built = rig.built;
  ASSERT_TRUE(field.StepUntil([&] { return built == 1; }, 2));
  GameObject* first = field.world.FindWithTag("Asset");
  ASSERT_NE(first, nullptr);
  first->transform().SetPosition({10, -20, 0});  // thrown wide: nothing below it
  field.Step();
  EXPECT_EQ(field.world.FindWithTag("Asset"), nullptr);  // gone, and not counted as waiting
  ASSERT_TRUE(field.StepUntil([&] { return built == 2; }, 1));
  EXPECT_EQ(CurrentGame::Turns(), 18);
}

// The game's start switches the spawner off and on while a spawn may be on its way (a replay): the
// fresh cycle makes the one piece of the first turn, and the spawn from before never arrives.
TEST_F(Spawning, SwitchedOffAndOnDuringAPendingSpawnItMakesOnlyTheFreshCyclesPiece) {
  SpawnRig rig;
  testing::GameplayWorld& field = rig.field;
  ASSERT_TRUE(field.StepUntil([&] { return rig.Raised("AssetSpawner.OnSpawnAsset") == 1; }, 1));
  field.Step(10);  // 0.2 s into the 0.75 s wait
  ASSERT_TRUE(Tower::Of(field.world).spawnPending());
  ASSERT_EQ(rig.built, 0);

  GameObject& spawner = rig.spawner->gameObject();
  spawner.SetActive(false);
  spawner.SetActive(true);
  field.Step(100);  // two seconds: long past both the old spawn's time and the new one's

  EXPECT_EQ(rig.built, 1);
  EXPECT_EQ(rig.Raised("TurnCounter.OnDecreaseTurns"), 1) << "one turn counted, not two";
  EXPECT_EQ(field.world.FindAllWithTag("Asset").size(), 1u);
  const std::vector<double> scheduled = rig.trace.RaiseTimes("AssetSpawner.OnSpawnAsset");
  const std::vector<double> attempts = rig.trace.RaiseTimes("TurnCounter.OnDecreaseTurns");
  ASSERT_EQ(scheduled.size(), 2u) << "the fresh cycle scheduled its own spawn";
  EXPECT_GE(attempts.at(0) - scheduled[1], 0.75 - 1e-9) << "and the piece came from it, not the old one";
}

}  // namespace
}  // namespace tt
