#include "gameplay/stick_to_assets.h"

#include "core/events.h"
#include "gameplay/asset_spawner.h"
#include "gameplay/collision_rules.h"
#include "gameplay/move_by_touch.h"
#include "gameplay/platform_check.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/fixed_joint_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt {

int StickToAssets::NewGroup() const {
  PhysicsSystem* physics = PhysicsSystem::Of(world());
  return physics ? physics->NewWeldGroup() : 0;
}

int StickToAssets::GroupOf(Rigidbody2D& towerBody) const {
  // Every tower piece has a group; one made by hand without one starts a group here.
  if (towerBody.weldGroup() == 0) towerBody.SetWeldGroup(NewGroup());
  return towerBody.weldGroup();
}

void StickToAssets::OnCollisionEnter(GameObject& other) {
  if (IsRemoved()) return;
  if (!playedSFX && !other.CompareTag("Untagged")) {
    events::AudioControl::OnPlaySound.Raise(Sounds::foodHit);
    playedSFX = true;
  }
  if (!other.CompareTag("StuckAsset")) return;
  auto* joint = gameObject().GetComponent<FixedJoint2D>();
  auto* towerBody = other.GetComponent<Rigidbody2D>();
  if (joint && towerBody) {
    joint->Connect(*towerBody);  // held in the relative place and angle the two have right now
    joint->SetEnabled(true);
    // Fastened, it is part of that piece's rigid group.
    if (auto* own = gameObject().GetComponent<Rigidbody2D>()) own->SetWeldGroup(GroupOf(*towerBody));
  }
  RemoveComponents();
}

void StickToAssets::RemoveComponents() {
  // Once per piece: a second call in the same frame (another tower contact, another raise) would clear
  // the flag of a spawn that has been scheduled since.
  if (IsRemoved()) return;
  GameObject& piece = gameObject();
  // A piece that joins by resting on the platform starts a group of its own, which later pieces join.
  if (auto* own = piece.GetComponent<Rigidbody2D>(); own && own->weldGroup() == 0)
    own->SetWeldGroup(NewGroup());
  piece.SetLayer(CollisionLayers::kPiece);
  piece.SetTag("StuckAsset");
  AssetSpawner::PieceJoinedTower();
  if (auto* m = piece.GetComponent<MoveByTouch>()) world().RemoveComponent(*m);
  if (auto* p = piece.GetComponent<PlatformCheck>()) world().RemoveComponent(*p);
  world().RemoveComponent(*this);
}

}  // namespace tt
