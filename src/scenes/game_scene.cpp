#include "scenes/game_scene.h"

#include "platform/engine/world.h"

namespace tt {

void BuildGameScene(World& world) {
  GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().localPosition = {0, 0, -10};
}

}  // namespace tt
