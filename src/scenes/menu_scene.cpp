#include "scenes/menu_scene.h"

#include "platform/engine/world.h"

namespace tt {

void BuildMenuScene(World& world) {
  GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().localPosition = {0, 0, -10};
}

}  // namespace tt
