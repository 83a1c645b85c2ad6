#include "scenes/game_throwing_objects.h"

#include "platform/engine/world.h"

namespace tt {

ThrowingObjects AddThrowingObjects(World& world) {
  // Empty objects for now: the spawner's and the aim line's components go on these same objects.
  GameObject& spawner = world.CreateObject("Asset Spawner");
  spawner.SetTag("AssetSpawner");
  spawner.SetActive(false);

  GameObject& aimLine = world.CreateObject("Flick Power Display");
  aimLine.SetActive(false);

  return {spawner, aimLine};
}

}  // namespace tt
