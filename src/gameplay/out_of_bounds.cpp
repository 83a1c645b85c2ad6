#include "gameplay/out_of_bounds.h"

#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider_2d.h"

namespace tt {

void OutOfBounds::Update() {
  if (!(transform().position().y < kWorldBottom)) return;
  if (auto* collider = gameObject().GetComponent<Collider2D>()) collider->SetEnabled(false);
  // It goes as a live piece while one is live or on its way; the tower forgets it either way.
  Tower& tower = Tower::Of(world());
  if (tower.assetExists()) gameObject().SetTag("Asset");
  tower.PieceLost(gameObject());
  Destroy(gameObject());
}

}  // namespace tt
