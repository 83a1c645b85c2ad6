#include "scenes/game_scene.h"

#include "platform/engine/world.h"
#include "scenes/game_flow_objects.h"
#include "scenes/game_hud.h"
#include "scenes/game_over_objects.h"
#include "scenes/game_play_field.h"
#include "scenes/game_score_objects.h"
#include "scenes/game_throwing_objects.h"
#include "scenes/game_world_look.h"
#include "scenes/games_service_screen_objects.h"

namespace tt {

// Each part of the scene is built by its own function in its own file (scenes/game_*.cpp), so the play
// field, the throwing machinery, the flow, the labels and their
// look are added here as one call each.
void BuildGameScene(World& world) {
  AddGameSceneContent(world);
}

GameSceneParts AddGameSceneContent(World& world) {
  AddPlayField(world);
  const ThrowingObjects throwing = AddThrowingObjects(world);
  AddGameFlow(world, throwing);
  AddScoreObjects(world);
  AddWorldLook(world);
  AddHud(world);
  AddGameOverScreen(world);
  AddGamesServiceScreens(world);
  return {throwing};
}

}  // namespace tt
