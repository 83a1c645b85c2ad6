#include "scenes/game_scene.h"

#include "platform/engine/world.h"
#include "scenes/game_flow_objects.h"
#include "scenes/game_play_field.h"
#include "scenes/game_score_objects.h"
#include "scenes/game_throwing_objects.h"

namespace tt {

// Each part of the scene is built by its own function in its own file (scenes/game_*.cpp), so the play
// field, the throwing machinery, the flow and the labels are added here as one call each.
void BuildGameScene(World& world) {
  AddPlayField(world);
  const ThrowingObjects throwing = AddThrowingObjects(world);
  AddGameFlow(world, throwing);
  AddScoreObjects(world);
}

}  // namespace tt
