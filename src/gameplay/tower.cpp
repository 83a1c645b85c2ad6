#include "gameplay/tower.h"

#include <algorithm>

#include "core/current_game.h"
#include "gameplay/collision_rules.h"
#include "gameplay/move_by_touch.h"
#include "platform/engine/world.h"
#include "platform/physics/fixed_joint_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt {

namespace {
// Room made once for the pieces of a long game and more, so that joining the tower allocates nothing in
// the frames of a game; an endless tower beyond it grows the list now and then.
constexpr std::size_t kPiecesAhead = 64;
constexpr std::size_t kLiveAhead = 8;  // the promotional scene's rain has a few in the air at once
}  // namespace

Tower& Tower::Of(const World& world) {
  return world.Local<Tower>();
}

Tower::Tower() {
  live_.reserve(kLiveAhead);
  pieces_.reserve(kPiecesAhead);
  heldTo_.reserve(kPiecesAhead);
  byObject_.reserve(kPiecesAhead);
  carries_.reserve(kPiecesAhead);
  carriesMass_.reserve(kPiecesAhead);
}

void Tower::Throw(Vec2 swipe) {
  for (const SceneRef<MoveByTouch>& thrower : live_) {
    MoveByTouch* m = thrower.get();
    if (m && Present(&m->gameObject())) {
      m->ShootAsset(swipe);
      return;
    }
  }
}

void Tower::PieceMade(MoveByTouch& thrower) {
  // A scene builder's piece is made once the builder has returned, after it was laid into the tower.
  if (Contains(thrower.gameObject())) return;
  // Pieces that left without joining (removed with their scene, or by hand) leave their entries here.
  std::erase_if(live_, [](const SceneRef<MoveByTouch>& m) { return !m; });
  live_.emplace_back(thrower);
}

GameObject* Tower::LivePiece() const {
  for (const SceneRef<MoveByTouch>& thrower : live_)
    if (MoveByTouch* m = thrower.get(); m && Present(&m->gameObject())) return &m->gameObject();
  return nullptr;
}

std::size_t Tower::LivePieceCount() const {
  return static_cast<std::size_t>(
      std::count_if(live_.begin(), live_.end(), [](const SceneRef<MoveByTouch>& t) {
        const MoveByTouch* m = t.get();
        return m && Present(&m->gameObject());
      }));
}

void Tower::NewSpawnCycle() {
  assetExists_ = false;
  spawnPending_ = false;
}

void Tower::SpawnScheduled() {
  assetExists_ = true;
  spawnPending_ = true;
}

int Tower::NewGroup(World& world) {
  PhysicsSystem* physics = PhysicsSystem::Of(world);
  return physics ? physics->NewWeldGroup() : 0;
}

int Tower::GroupOf(Rigidbody2D& towerBody, World& world) {
  if (towerBody.weldGroup() == 0) towerBody.SetWeldGroup(NewGroup(world));
  return towerBody.weldGroup();
}

void Tower::Fasten(GameObject& piece, GameObject& towerPiece) {
  auto* joint = piece.GetComponent<FixedJoint2D>();
  auto* towerBody = towerPiece.GetComponent<Rigidbody2D>();
  if (!joint || !towerBody) return;
  joint->Connect(*towerBody);  // held in the relative place and angle the two have right now
  joint->SetEnabled(true);
  if (auto* own = piece.GetComponent<Rigidbody2D>()) own->SetWeldGroup(GroupOf(*towerBody, piece.world()));
}

void Tower::Regrade() {
  // Pieces that went are no longer in the list, so a weld to one of them counts as none.
  std::erase_if(pieces_, [](const SceneRef<GameObject>& p) { return !p; });
  const std::size_t count = pieces_.size();
  heldTo_.assign(count, -1);
  carries_.assign(count, 0);
  carriesMass_.assign(count, 0.0f);
  // A weld's other piece is found by its object among the pieces sorted by address, so that a tall
  // endless tower regrades in n log n rather than n squared.
  byObject_.clear();
  for (std::size_t i = 0; i < count; ++i)
    byObject_.emplace_back(reinterpret_cast<std::uintptr_t>(pieces_[i].get()), i);
  std::sort(byObject_.begin(), byObject_.end());
  for (std::size_t i = 0; i < count; ++i) {
    const auto* joint = pieces_[i].get()->GetComponent<FixedJoint2D>();
    const Rigidbody2D* to = joint && joint->IsHolding() ? joint->connectedBody() : nullptr;
    if (!to) continue;
    const auto key = reinterpret_cast<std::uintptr_t>(&to->gameObject());
    const auto it = std::lower_bound(byObject_.begin(), byObject_.end(), std::pair<std::uintptr_t, std::size_t>{key, 0});
    // A piece joins after the piece it is fastened to, so that one is earlier in the list.
    if (it != byObject_.end() && it->first == key && it->second < i) heldTo_[i] = static_cast<int>(it->second);
  }
  // Each piece is carried by itself and by every weld on its way down: from the last piece to the
  // first, each adds what it carries to the piece below it, which comes earlier.
  for (std::size_t i = count; i-- > 0;) {
    const auto* body = pieces_[i].get()->GetComponent<Rigidbody2D>();
    carries_[i] += 1;
    carriesMass_[i] += body ? body->mass() : 0.0f;
    if (heldTo_[i] < 0) continue;
    const auto below = static_cast<std::size_t>(heldTo_[i]);
    carries_[below] += carries_[i];
    carriesMass_[below] += carriesMass_[i];
  }
  const PhysicsSystem* physics = count ? PhysicsSystem::Of(pieces_[0].get()->world()) : nullptr;
  const float gravity = physics ? physics->gravity().Magnitude() : 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    auto* joint = pieces_[i].get()->GetComponent<FixedJoint2D>();
    if (!joint || !joint->IsHolding()) continue;
    if (heldTo_[i] < 0) {  // held to something that is not a tower piece: the platform
      joint->SetBreakTorque(kFootHoldReach * gravity * carriesMass_[i]);
      continue;
    }
    const auto load = static_cast<std::size_t>(carries_[i]);
    const float hz = load <= kWeldSpringHz.size() ? kWeldSpringHz[load - 1] : 0.0f;
    joint->SetSpring(hz, hz > 0 ? kWeldDampingRatio : 0.0f);
  }
}

void Tower::FastenToPlatform(GameObject& piece, GameObject& platform) {
  auto* joint = piece.GetComponent<FixedJoint2D>();
  auto* platformBody = platform.GetComponent<Rigidbody2D>();
  if (!joint || !platformBody || joint->enabled()) return;
  joint->Connect(*platformBody);  // where it lies now
  joint->SetEnabled(true);
  // Join regrades the tower, which gives the weld its breaking torque.
}

void Tower::Join(GameObject& piece) {
  // A piece that joins by resting on the platform starts a group of its own, which later pieces join.
  if (auto* own = piece.GetComponent<Rigidbody2D>(); own && own->weldGroup() == 0)
    own->SetWeldGroup(NewGroup(piece.world()));
  piece.SetLayer(CollisionLayers::kPiece);
  TakeIn(piece);
  Regrade();
  ++joins_;
  lastJoined_ = piece;
  CurrentGame::PieceJoined();
  if (!spawnPending_) assetExists_ = false;
}

void Tower::TakeIn(GameObject& piece) {
  piece.SetTag("StuckAsset");
  std::erase_if(live_,
                [&](const SceneRef<MoveByTouch>& m) { return !m || &m.get()->gameObject() == &piece; });
  if (Contains(piece)) return;  // laid in by hand, and now joining as well
  std::erase_if(pieces_, [](const SceneRef<GameObject>& p) { return !p; });
  pieces_.emplace_back(piece);
}

void Tower::PieceLost(GameObject& piece) {
  Forget(piece);
  Regrade();  // the welds it stood on carry less now
  if (assetExists_ && !spawnPending_) assetExists_ = false;
}

void Tower::Clear() {
  for (GameObject& piece : pieces())
    piece.world().Destroy(piece);
  std::erase_if(pieces_, [](const SceneRef<GameObject>& p) { return !p || p.get()->IsRemoved(); });
}

bool Tower::Contains(const GameObject& object) const {
  return std::any_of(pieces_.begin(), pieces_.end(),
                     [&](const SceneRef<GameObject>& p) { return p.get() == &object; });
}

std::size_t Tower::PieceCount() const {
  const Pieces all = pieces();
  return static_cast<std::size_t>(std::distance(all.begin(), all.end()));
}

const GameObject* Tower::Top() const {
  const GameObject* top = nullptr;
  for (const GameObject& piece : pieces())
    if (!top || piece.transform().position().y > top->transform().position().y) top = &piece;
  return top;
}

void Tower::Forget(const GameObject& piece) {
  // Entries of pieces that are gone go too, so the lists hold no more than the pieces in the world.
  std::erase_if(live_,
                [&](const SceneRef<MoveByTouch>& m) { return !m || &m.get()->gameObject() == &piece; });
  std::erase_if(pieces_, [&](const SceneRef<GameObject>& p) { return !p || p.get() == &piece; });
}

}  // namespace tt
