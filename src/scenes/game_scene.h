#pragma once
#include "scenes/game_over_objects.h"
#include "scenes/game_throwing_objects.h"

namespace tt {
class InGameSettings;
class PanelManager;
class World;

// What the game scene's builder hands on to a scene built on top of it.
struct GameSceneParts {
  ThrowingObjects throwing;
  PanelManager& panels;      // its win screen is left for a scene that has one
  InGameSettings& settings;  // the leave actions (menu, replay) for that scene's buttons
  GameOverObjects gameOver;
};

// How a scene built on top of the game's content differs from the game scene.
struct GameSceneOptions {
  bool fanSlides = true;  // the settings fan slides in with the HUD and out after the game
};

// The game scene (build index 1): the platform, the spawn point, the tower, the counters and labels.
void BuildGameScene(World& world);
// The same content, for a scene that adds to it.
GameSceneParts AddGameSceneContent(World& world, const GameSceneOptions& options = {});
}  // namespace tt
