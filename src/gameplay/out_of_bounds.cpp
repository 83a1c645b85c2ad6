#include "gameplay/out_of_bounds.h"

#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/collider_2d.h"

namespace tt {

void OutOfBounds::Update() {
  if (!(transform().position().y < kWorldBottom)) return;
  Remove(gameObject());
}

void OutOfBounds::Remove(GameObject& piece) {
  if (auto* collider = piece.GetComponent<Collider2D>()) collider->SetEnabled(false);
  // It goes as a live piece while one is live or on its way; the tower forgets it either way.
  Tower& tower = Tower::Of(piece.world());
  if (tower.assetExists()) piece.SetTag("Asset");
  tower.PieceLost(piece);
  piece.world().Destroy(piece);
}

}  // namespace tt
