#include "gameplay/collision_rules.h"

#include "platform/physics/physics_system.h"

namespace tt {

static_assert(CollisionLayers::kPiece == PhysicsSystem::kPieceLayer);

void ApplyCollisionRules(PhysicsSystem& physics) {
  using L = CollisionLayers;
  // The waiting piece meets the pad and its lips, and nothing else: no thrown piece and no tower piece,
  // however far the tower leans over the pad, so the tower never takes in a piece that was not thrown.
  for (int layer = 0; layer < PhysicsSystem::kLayerCount; ++layer)
    physics.SetLayersCollide(L::kWaitingPiece, layer, layer == L::kPad || layer == L::kPadLip);

  // Thrown and tower pieces meet each other (a piece that touches the tower is fastened to it; pieces of
  // one welded group are kept apart by their group, not by their layer) and the platform.
  physics.SetLayersCollide(L::kPiece, L::kPiece, true);
  physics.SetLayersCollide(L::kPiece, L::kDefault, true);
  // A thrown piece may come back down on the pad (a tap or a weak throw) and rest there, live again. A
  // tower piece falls through it, so nothing ever heaps on the pad: every tower piece belongs to a
  // welded group, and the pad is blind to those.
  physics.SetLayersCollide(L::kPiece, L::kPad, true);
  physics.SetLayerIgnoresWeldGroups(L::kPad, true);
  // The lips only hold a waiting piece: they never stop a throw, whatever the piece's width or the
  // swipe's angle.
  physics.SetLayersCollide(L::kPiece, L::kPadLip, false);
}

}  // namespace tt
