/*
 * Starting the component runs an endless sequence that waits, then creates one randomly chosen,
 * placed and turned piece.
 */
#include "presentation/asset_spawner_for_video.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/physics/physics_system.h"

namespace tt {

Sequence AssetSpawnerForVideo::Spawn() {
  // Ends when the object is switched off or the scene is left.
  for (;;) {
    co_await WaitSeconds(kInterval);
    SpawnAsset();
  }
}

void AssetSpawnerForVideo::SpawnAsset() {
  if (asset.empty()) {
    if (!warned_) Log("AssetSpawnerForVideo: no food to drop");
    // Keeps an empty list from logging ten times a second.
    warned_ = true;
    return;
  }
  // The upper bound must be exclusive here, since size() itself is no valid index.
  const Template& kind = asset[static_cast<std::size_t>(Random::Range(0, static_cast<int>(asset.size())))];
  const float degrees = static_cast<float>(Random::Range(0, 360));
  const float x = Random::Range(-kHalfSpread, kHalfSpread);
  GameObject& piece = world().Instantiate(kind, {x, kDropHeight, 0}, degrees);
  piece.SetLayer(PhysicsSystem::kPieceLayer);
}

}  // namespace tt
