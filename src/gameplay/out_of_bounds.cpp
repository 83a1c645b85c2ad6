#include "gameplay/out_of_bounds.h"

#include "gameplay/asset_spawner.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider_2d.h"

namespace tt {

void OutOfBounds::Update() {
  if (!(transform().position().y < kWorldBottom)) return;
  if (auto* collider = gameObject().GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (AssetSpawner::assetExists()) {
    // A piece that waited while a tower piece fell is found again, so nothing new is spawned for it.
    gameObject().SetTag("Asset");
    AssetSpawner::PieceLost();
  }
  Destroy(gameObject());
}

}  // namespace tt
