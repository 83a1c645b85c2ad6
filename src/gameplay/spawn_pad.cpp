#include "gameplay/spawn_pad.h"

#include "gameplay/collision_rules.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt {

void SpawnPad::OnCollisionStay(GameObject& other) {
  // Only a live piece, and only at rest: a piece leaving the pad on a throw is still in contact for a
  // step, and must not be caught by the lips.
  if (!other.CompareTag("Asset") || other.layer() != CollisionLayers::kPiece) return;
  const auto* body = other.GetComponent<Rigidbody2D>();
  if (!body || !body->HasBody() || !body->IsAtRest()) return;
  const auto* shape = other.GetComponent<Collider2D>();
  if (const Collider2D* lip = lips.get(); lip && shape && shape->Overlaps(*lip)) return;
  other.SetLayer(CollisionLayers::kWaitingPiece);
}

}  // namespace tt
