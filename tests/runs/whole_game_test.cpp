// Whole games played in process by the bot, watched frame by frame: every game of a finite mode reaches
// its end, no frame ever holds two live pieces, every piece is thrown before the next one appears, and
// the food counter moves only with the spawns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_loop.h"
#include "app/mode_start.h"
#include "autoplay/autoplay_bot.h"
#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "core/turn_counter.h"
#include "gameplay/asset_spawner.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"
#include "support/gameplay_test_world.h"
#include "support/shared_state.h"

namespace tt {
namespace {

struct GameCase {
  const char* mode;
  int seed;
  double seconds;  // the bound of the run; finite games must end well before it
};

// What a game showed, frame by frame.
struct Watched {
  int spawned = 0;           // live pieces that appeared
  int maxLive = 0;           // most live pieces ("Asset") in one frame
  int spawnedUnthrown = 0;   // pieces that appeared while the one before had never been thrown
  int throws = 0;            // throws counted by the game
  int counterSteps = 0;      // times the food counter moved
  bool ended = false;        // the counter ran out and the game ended
  double shortestGap = 1e9;  // shortest time between two spawns
  double endedAt = 0;
};

int counterSteps = 0;
void CountCounterStep() {
  ++counterSteps;
}

Watched Play(const GameCase& c) {
  testing::ResetGameplayState();
  SetLogToStderr(false);
  Random::Seed(static_cast<std::uint64_t>(c.seed));
  PrepareGameMode(c.mode);
  const int thrownBefore = StaticData::TotalFruitThrown();
  counterSteps = 0;
  events::TurnCounter::OnDecreaseTurns.AddStatic<&CountCounterStep>();

  Watched w;
  {
    World world;
    RegisterScenes(world.scenes());
    world.AddSystem<PointerSystem>();
    world.AddSystem<UISystem>();
    world.AddSystem<PhysicsSystem>();
    GameObject& bot = world.CreateObject("Autoplay Bot");
    world.DontDestroyOnLoad(bot);
    bot.AddComponent<AutoplayBot>(static_cast<std::uint64_t>(c.seed));
    world.LoadSceneNow(kGameScene);

    const GameObject* live = nullptr;
    LifeRef liveLife;
    int throwsAtSpawn = 0;
    double lastSpawn = -1e9;
    FrameHooks hooks;
    hooks.after = [&](double t) {
      const std::vector<GameObject*> pieces = world.FindAllWithTag("Asset");
      w.maxLive = std::max(w.maxLive, static_cast<int>(pieces.size()));
      const int throws = StaticData::TotalFruitThrown() - thrownBefore;
      for (const GameObject* piece : pieces) {
        // By identity, not by address alone: a new piece may be made where the last one was freed.
        if (piece == live && Alive(liveLife)) continue;
        // A new live piece: the one before it must have been thrown at least once since it appeared.
        if (w.spawned > 0 && throws == throwsAtSpawn) ++w.spawnedUnthrown;
        ++w.spawned;
        w.shortestGap = std::min(w.shortestGap, t - lastSpawn);
        lastSpawn = t;
        live = piece;
        liveLife = piece->life();
        throwsAtSpawn = throws;
      }
      if (!w.ended && CurrentGame::Turns() < 0 && !CurrentGame::Is(GameMode::Endless)) {
        w.ended = true;
        w.endedAt = t;
      }
    };
    RunHeadless(world, 60, c.seconds, hooks);
    w.throws = StaticData::TotalFruitThrown() - thrownBefore;
  }
  events::TurnCounter::OnDecreaseTurns.RemoveStatic<&CountCounterStep>();
  w.counterSteps = counterSteps;
  SetLogToStderr(true);
  testing::ResetGameplayState();
  return w;
}

void PrintTo(const GameCase& c, std::ostream* out) {
  *out << c.mode << " game, seed " << c.seed;
}

class WholeGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGame, EndsWithOneLivePieceAtATimeAndEveryPieceThrown) {
  const GameCase& c = GetParam();
  const Watched w = Play(c);
  EXPECT_EQ(w.maxLive, 1) << "a frame held more than one live piece";
  EXPECT_EQ(w.spawnedUnthrown, 0) << "pieces appeared before the one before them was thrown";
  EXPECT_GE(w.shortestGap, AssetSpawner::kSpawnDelay) << "spawns came in a burst";
  const std::string mode = c.mode;
  if (mode == "endless") {
    EXPECT_FALSE(w.ended);
    EXPECT_GE(w.spawned, 10) << "an endless game keeps spawning";
    EXPECT_EQ(w.counterSteps, w.spawned) << "the counter moves only with the spawns";
  } else {
    const int foods = mode == "long" ? 50 : 20;
    ASSERT_TRUE(w.ended) << "the game never reached its end";
    EXPECT_EQ(w.spawned, foods);
    EXPECT_GE(w.throws, foods) << "every piece is thrown at least once";
    // One step per piece and the attempt past the last one; a tower piece that falls out after the end
    // may make one more attempt each.
    EXPECT_GE(w.counterSteps, foods + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, WholeGame,
    ::testing::Values(GameCase{"short", 1, 200}, GameCase{"short", 2, 200}, GameCase{"short", 3, 200},
                      GameCase{"short", 5, 200}, GameCase{"short", 8, 200}, GameCase{"short", 13, 200},
                      GameCase{"long", 1, 400}, GameCase{"long", 7, 400}, GameCase{"long", 1033, 400},
                      GameCase{"long", 1312, 400}, GameCase{"endless", 1, 150}, GameCase{"endless", 4, 150}),
    [](const auto& info) { return std::string(info.param.mode) + "_" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace tt
