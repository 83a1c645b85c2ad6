#pragma once
// The shape of an object for the physics: one or more convex pieces, given in the object's local units.
// On an object with a Rigidbody2D the pieces belong to its body; without one, the collider makes a
// static body of its own. The object's scale is applied when the pieces are built (when the collider
// becomes active or is switched on); later scale changes do not reshape them.
//
// Friction, bounciness, density and trigger may be set at any time. A trigger touches but does not push;
// its contacts come as OnTriggerEnter/Exit. A collider that is switched off, or whose object is
// inactive, touches nothing (its contacts end).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/block_pool.h"
#include "platform/engine/component.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/math.h"
#include "platform/physics/convex_pieces.h"

class b2Body;
class b2Fixture;

namespace tt {

class BodyLink;
class PhysicsSystem;
class Rigidbody2D;

// An axis-aligned box in world units.
struct WorldBox {
  Vec2 min, max;
};

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  float density() const { return density_; }
  void SetDensity(float density);
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Box2D fixtures built now: one per usable piece, none while switched off or inactive.
  std::size_t FixtureCount() const { return fixtures_.size(); }

  // Whether some piece of this collider overlaps some piece of `other` where their bodies stand now,
  // whatever their layers say (so a caller can ask before it moves an object to a layer that would
  // collide). False when either has no pieces built.
  bool Overlaps(const Collider2D& other) const;
  // The axis-aligned box around the pieces where the body stands now, in world units; nullopt while no
  // piece is built.
  std::optional<WorldBox> Bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The convex pieces (counter-clockwise, at most eight vertices each) in local units, before scaling.
  virtual const std::vector<Polygon2D>& LocalPieces() const = 0;
  // Builds the fixtures again; for shape changes.
  void Rebuild();

 private:
  friend class PhysicsSystem;
  friend class Rigidbody2D;

  PhysicsSystem* system() const;
  bool Live() const { return active_ && enabled_; }
  std::uint64_t contactId() const { return id_; }
  b2Body* HostBody();
  void DropFixtures();
  void RefreshFilterIfStale();
  int CheckedLayer();

  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  bool isTrigger_ = false;
  bool enabled_ = true;
  bool active_ = false;

  PhysicsSystem* system_ = nullptr;
  LifeRef systemLife_;
  std::uint64_t id_ = 0;
  std::vector<b2Fixture*, PoolAllocator<b2Fixture*>> fixtures_;  // made anew with every piece
  b2Body* host_ = nullptr;
  std::unique_ptr<BodyLink> ownBody_;  // only without a Rigidbody2D
  int builtLayer_ = -1;
  std::uint32_t builtMatrix_ = 0;
  int reportedLayer_ = 0;
  bool warnedNoSystem_ = false;
};

}  // namespace tt
