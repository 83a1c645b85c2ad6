#pragma once
// The real game scene for the tutorial and explanation tests, with the spawner taken out so that a test
// moves the food counter itself (events::TurnCounter::OnDecreaseTurns, as each spawn attempt does), an empty
// menu scene to leave to, the English texts, a recording games client, an in-memory store and the trace.
#include <cmath>
#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/events.h"
#include "core/game_mode_settings.h"
#include "core/static_data.h"
#include "gameplay/asset_spawner.h"
#include "localisation/menu_english.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"

namespace tt::testing {

class TutorialScene {
 public:
  TutorialScene() {
    world.scenes().Register(kMenuScene, "menu", [](World&) {});
    world.scenes().Register(kGameScene, "game", [](World& w) {
      BuildGameScene(w);
      GameObject& spawner = *w.FindByName("Asset Spawner");
      w.RemoveComponent(*spawner.GetComponent<AssetSpawner>());
    });
  }
  ~TutorialScene() { MenuLocaliser::stringCollection = {}; }
  TutorialScene(const TutorialScene&) = delete;
  TutorialScene& operator=(const TutorialScene&) = delete;

  // Loads the game scene as the menu would leave it for `gameType`; the scene starts at this moment.
  void Load(const char* gameType, float foods = 20) {
    testing::SetGame({.mode = GameModeNamed(gameType)});
    GameModeSettings::assets = foods;
    if (!StaticData::Language())
      testing::SetProgress({.language = "English"});  // not the machine's own language
    world.LoadSceneNow(kGameScene);
    loadedAt_ = world.clock().time;
  }
  void LeaveToMenu() { world.LoadSceneNow(kMenuScene); }

  // Runs 60 frames a second up to `seconds` after the last load.
  void RunTo(double seconds) {
    const double until = loadedAt_ + seconds;
    while (world.clock().time + 1e-9 < until) {
      const double next = std::floor(world.clock().time * 60 + 1e-6) / 60 + 1.0 / 60;
      world.AdvanceTo(std::min(next, until));
    }
  }
  double SinceLoad() const { return world.clock().time - loadedAt_; }
  double loadedAt() const { return loadedAt_; }

  // One spawn attempt: the counter drops by one and tests the tutorial's limits.
  void SpawnAttempt() { events::TurnCounter::OnDecreaseTurns.Raise(); }

  std::vector<std::string> Unlocks() const {
    std::vector<std::string> ids;
    for (const auto& call : games.Calls())
      if (call.op == "unlock") ids.push_back(call.id);
    return ids;
  }
  // The texts one label showed, in order.
  std::vector<std::string> TextsOf(const std::string& object) const {
    std::vector<std::string> texts;
    for (const auto& line : trace.Lines("text"))
      if (line["object"] == object) texts.push_back(line["text"]);
    return texts;
  }

  TraceCapture trace;  // opened before the world exists, closed after it is gone
  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  World world;

 private:
  double loadedAt_ = 0;
};

}  // namespace tt::testing
