// Hostile input through the real pointer into the real game scene: positions that are not numbers,
// infinities, huge and tiny values, many events in one frame. No body may ever hold a value that is not
// finite, and the game must still come to its end. The short form runs in every test run; the long one
// (100,000 swipes) is `make hostile`, which sets TT_HOSTILE_SWIPES.
#include <cstdlib>
#include <limits>
#include <random>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "autoplay/autoplay_bot.h"
#include "core/current_game.h"
#include "core/events.h"
#include "core/game_mode_settings.h"
#include "core/static_data.h"
#include "menus/in_game_settings.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"
#include "support/progress.h"
#include "support/shared_state.h"

namespace tt {
namespace {

int gamesOver = 0;
void CountGameOver() {
  ++gamesOver;
}

int SwipesToRun() {
  const char* asked = std::getenv("TT_HOSTILE_SWIPES");
  const int n = asked ? std::atoi(asked) : 0;
  return n > 0 ? n : 3000;
}

bool BodiesFinite(b2World& world, std::string* which) {
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    const b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
    if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(b->GetAngle()) && std::isfinite(v.x) &&
        std::isfinite(v.y) && std::isfinite(b->GetAngularVelocity()))
      continue;
    *which = "a body at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    return false;
  }
  return true;
}

class HostilePointer {
 public:
  explicit HostilePointer(std::uint32_t seed) : random_(seed) {}

  float Coordinate() {
    static constexpr float kNasty[] = {
        std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        1e30f,
        -1e30f,
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::max(),
        0.0f,
        -0.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::min(),
    };
    std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(std::size(kNasty)) - 1);
    const int i = pick(random_);
    // Half the time an ordinary place on the screen, so presses and releases also pair up normally.
    if (i >= static_cast<int>(std::size(kNasty)))
      return std::uniform_real_distribution<float>(0, 960)(random_);
    return kNasty[i];
  }

  // Up to five events before one frame; returns the releases among them.
  int FeedFrame(World& world) {
    int releases = 0;
    const int events = std::uniform_int_distribution<int>(0, 5)(random_);
    for (int e = 0; e < events; ++e) {
      const Vec2 at{Coordinate(), Coordinate()};
      switch (std::uniform_int_distribution<int>(0, 2)(random_)) {
        case 0:
          Pointer::Press(world, at);
          break;
        case 1:
          Pointer::Move(world, at);
          break;
        default:
          Pointer::Release(world, at);
          ++releases;
      }
    }
    return releases;
  }

 private:
  std::mt19937 random_;
};

TEST(HostileSwipes, EveryBodyStaysFiniteAndTheGameStillEnds) {
  testing::ResetSharedState();
  SetLogToStderr(false);
  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  events::GameOverScreen::OnGameOver.AddStatic<&CountGameOver>();
  gamesOver = 0;

  World world;
  RegisterScenes(world.scenes());
  world.AddSystem<PointerSystem>();
  world.AddSystem<BackKeySystem>();
  world.AddSystem<UISystem>();
  PhysicsSystem& physics = world.AddSystem<PhysicsSystem>();
  auto startGame = [&] {
    testing::SetGame({.mode = GameMode::Short});
    GameModeSettings::assets = 20;
    world.LoadSceneNow(kGameScene);
  };
  startGame();

  HostilePointer hostile(20261224);
  const int swipes = SwipesToRun();
  long long frame = 0;
  int gamesStarted = 0;  // games over for which a new game has been started
  long long overAt = -1;
  auto step = [&] {
    ++frame;
    world.AdvanceTo(static_cast<double>(frame) / 60.0);
    std::string which;
    if (!BodiesFinite(physics.box2d(), &which)) {
      ADD_FAILURE() << which << " is not finite after frame " << frame;
      return false;
    }
    // A press can land on the fan's buttons: back to the menu or a replay. Play on in a new game, as
    // after a game that ended: a player on the game-over screen presses replay.
    if (gamesOver != gamesStarted) {
      if (overAt < 0) overAt = frame;
      if (frame - overAt >= 3 * 60) {
        gamesStarted = gamesOver;
        overAt = -1;
        startGame();
      }
    } else if (world.currentScene() != kGameScene) {
      startGame();
    }
    return true;
  };

  for (int released = 0; released < swipes;) {
    released += hostile.FeedFrame(world);
    if (!step()) break;
  }
  // A game that ended in the last moments of the storm: the next one is what the bot must finish.
  for (int wait = 0; gamesOver != gamesStarted && wait < 4 * 60 && step(); ++wait) {
  }
  const int overDuringTheStorm = gamesOver;

  // Then the autoplay bot takes over the same pointer: whatever the storm left behind, the game it
  // plays has to come to its end.
  GameObject& bot = world.CreateObject("Autoplay Bot");
  world.DontDestroyOnLoad(bot);
  bot.AddComponent<AutoplayBot>(7);
  const long long limit = frame + 60LL * 60 * 10;
  while (!HasFailure() && gamesOver == overDuringTheStorm && frame < limit && step()) {
    // The storm may have left the settings fan open, where swipes do nothing: the player folds it.
    if (InGameSettings::settingsOpen && frame % 60 == 0) BackKey::Press();
  }
  EXPECT_GT(gamesOver, overDuringTheStorm) << "no game ended after the storm, " << frame / 60 << " s in";
  RecordProperty("games_over_during_the_storm", overDuringTheStorm);
  RecordProperty("seconds_played", static_cast<int>(frame / 60));
  events::GameOverScreen::OnGameOver.RemoveStatic<&CountGameOver>();
  SetLogToStderr(true);
}

}  // namespace
}  // namespace tt
