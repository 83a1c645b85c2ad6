#pragma once
// A 2D rigid body on an object. Its Box2D body is made when the component first becomes active, at the
// object's world position and rotation, and is destroyed with the component; deactivating the object
// takes the body out of the simulation until it is active again. The colliders of the same object are
// its shape. Settings made before the body exists are kept and applied when it is made.
//
// Units: the world's units, seconds, degrees (rotation and angular velocity, counter-clockwise positive).
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/physics/body_link.h"

class b2Body;

namespace tt {

class Rigidbody2D : public Component {
 public:
  // A velocity whose squared length is below this counts as standing still (Box2D's sleep gives 0).
  static constexpr float kRestSpeedSquared = 1e-10f;

  explicit Rigidbody2D(BodyType type = BodyType::Dynamic);
  ~Rigidbody2D() override;

  BodyType bodyType() const { return settings_.type; }
  void SetBodyType(BodyType type);

  // Where the body is (world units and degrees); the object's transform shows the same after each step.
  Vec2 position() const;
  float rotation() const;

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  // Velocities, impulses and torques that are not finite are refused with a logged line; the body keeps
  // what it had. Moving the object's transform to a place that is not finite is refused the same way.
  // An instant change of momentum at the centre of mass.
  void AddImpulse(Vec2 impulse);
  // A torque over the next physics step only (positive turns counter-clockwise).
  void AddTorque(float torque);

  // The body's mass: from the colliders' density unless set (1 without colliders). SetMass with 0 or
  // less returns to the density's mass.
  float mass() const;
  void SetMass(float mass);

  float gravityScale() const { return settings_.gravityScale; }
  void SetGravityScale(float scale);
  float linearDamping() const { return settings_.linearDamping; }
  void SetLinearDamping(float damping);
  float angularDamping() const { return settings_.angularDamping; }
  void SetAngularDamping(float damping);
  bool sleepingAllowed() const { return settings_.sleepingAllowed; }
  void SetSleepingAllowed(bool allowed);
  // How long the body must stand still on static ground alone before it is put to sleep early
  // (see BodySettings::settleSeconds); 0 leaves it to Box2D's half second.
  float settleSeconds() const { return settings_.settleSeconds; }
  void SetSettleSeconds(float seconds);

  // Bodies welded into one rigid group never collide with each other (the welds hold them; contacts
  // between them would only fight the welds), while they still collide with every other body. 0 is no
  // group; groups come from PhysicsSystem::NewWeldGroup. The group reaches the fixtures at once.
  int weldGroup() const { return weldGroup_; }
  void SetWeldGroup(int group);

  // Squared velocity below kRestSpeedSquared; also true for a body not made (yet).
  bool IsAtRest() const { return velocity().SqrMagnitude() < kRestSpeedSquared; }
  bool IsSleeping() const;
  void WakeUp();
  bool HasBody() const { return body() != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class FixedJoint2D;

  b2Body* body() const { return link_ ? link_->body() : nullptr; }
  bool Refused(const char* what, Vec2 value) const;
  // Colliders of this object call this after adding or removing fixtures.
  void FixturesChanged() { ApplyMass(); }
  void ApplyMass();
  void DestroyBody();

  BodySettings settings_;
  float massOverride_ = 0;
  int weldGroup_ = 0;
  std::unique_ptr<BodyLink> link_;
  bool warnedNoSystem_ = false;
};

}  // namespace tt
