#pragma once
// One Box2D body tied to one object: created at the object's world place, it teleports when code has
// moved the transform since the body last wrote it, and writes its place back after each step. Owned by
// a Rigidbody2D, or by a collider on an object without one (a static body). Internal to the physics layer.
#include "platform/engine/block_pool.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/math.h"

class b2Body;

namespace tt {

class GameObject;
class PhysicsSystem;

enum class BodyType { Dynamic, Kinematic, Static };

struct BodySettings {
  BodyType type = BodyType::Dynamic;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool sleepingAllowed = true;
  // A body that stands still on static ground alone (touching no moving body, held by no joint) for
  // this long is put to sleep, which sets its velocity to exactly zero. 0 keeps Box2D's own rule, which
  // waits half a second. A waiting piece uses it so that it can be thrown soon after it lands.
  float settleSeconds = 0;
  Vec2 velocity;
  float angularVelocity = 0;  // degrees per second
};

class BodyLink : public PooledAllocation {  // one per body: made with every piece
 public:
  BodyLink(PhysicsSystem& system, GameObject& object, const BodySettings& settings);
  BodyLink(const BodyLink&) = delete;
  BodyLink& operator=(const BodyLink&) = delete;
  // Destroys the body (its fixtures and joints go with it); Box2D wakes what rested on it.
  ~BodyLink();

  // Null once the physics system has gone.
  b2Body* body() const;
  GameObject& object() const { return object_; }

  void PushIfMoved();     // before a step
  void Pull();            // after a step
  // After a step: early sleep on static ground (BodySettings::settleSeconds); most bodies have none.
  void Settle(float dt) {
    if (settleSeconds_ > 0 || stillFor_ != 0) SettleOnGround(dt);
  }
  void SetSettleSeconds(float seconds) { settleSeconds_ = seconds; }
  // The weld group of the body (Rigidbody2D::SetWeldGroup), for the group's settling.
  int weldGroup() const { return weldGroup_; }
  void SetWeldGroup(int group) { weldGroup_ = group; }
  // After a step, for a body of a weld group: how long it has kept within a hair of one place and angle
  // (its velocity may not say so: a welded group's solver leaves a tremble in the velocities that the
  // positions do not show). Awake bodies only; 0 for the others.
  float TrackStillness(float dt);
  // Puts the body to sleep (exact rest) and starts its stillness anew.
  void Sleep();
  // Deactivated objects take no part in the simulation; re-activation puts them back where they are.
  void SetEnabled(bool enabled);
  void SetType(BodyType type);

 private:
  void Remember();
  void SettleOnGround(float dt);

  PhysicsSystem& system_;
  LifeRef systemLife_;
  GameObject& object_;
  b2Body* body_ = nullptr;
  Vec2 lastPosition_;
  float lastRotation_ = 0;
  bool awakeBeforeStep_ = true;
  float settleSeconds_ = 0;
  float stillFor_ = 0;
  int weldGroup_ = 0;
  Vec2 restPosition_;
  float restAngle_ = 0;
  float groupStillFor_ = 0;
};

}  // namespace tt
