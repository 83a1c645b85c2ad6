#pragma once
// One Box2D body tied to one object: created at the object's world place, it teleports when code has
// moved the transform since the body last wrote it, and writes its place back after each step. Owned by
// a Rigidbody2D, or by a collider on an object without one (a static body). Internal to the physics layer.
#include <cstddef>

#include "platform/engine/block_pool.h"
#include "platform/engine/lifetime.h"
#include "platform/engine/math.h"

class b2Body;

namespace tt {

class BodyLink;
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

// What the passes before and after every step read and write of one body. The physics system keeps
// these side by side, in the order the bodies came, so that those passes read memory in order rather
// than jump from one body's link to the next.
struct BodyPlace {
  b2Body* body = nullptr;
  GameObject* object = nullptr;
  BodyLink* link = nullptr;
  Vec2 lastPosition;  // where the body last wrote the object, or code last put it
  float lastRotation = 0;
  float settleSeconds = 0;
  float stillFor = 0;
  // Kept as Box2D's own flags stand, so that the pass before a step reads the object alone: a body that
  // nothing moved needs no look at Box2D's body. Whether it is awake is what the last step (or our own
  // Sleep) left; whatever wakes a body between steps also keeps it awake through the next one, so a
  // body that slept through a step is told from one that fell asleep in it all the same.
  bool enabled = true;
  bool awakeBeforeStep = true;

  void Remember();        // the object's place now, as the body's
  void PushIfMoved();     // before a step
  void Pull();            // after a step
  // After a step: early sleep on static ground (BodySettings::settleSeconds); most bodies have none.
  void Settle(float dt) {
    if (settleSeconds > 0 || stillFor != 0) SettleOnGround(dt);
  }

 private:
  void MoveTo(Vec2 position, float rotation);  // code moved the object: the body follows
  void PullUnderParent(float degrees);
  void PutBackAtLastFinitePlace();
  void SettleOnGround(float dt);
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

  // Before a step, or whenever a body must stand where its object is now.
  void PushIfMoved();
  void SetSettleSeconds(float seconds);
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
  friend class PhysicsSystem;  // keeps `slot_`, where this body's place stands among all of them
  friend struct BodyPlace;
  BodyPlace& place() const;

  b2Body* body_ = nullptr;
  GameObject& object_;
  PhysicsSystem& system_;
  LifeRef systemLife_;
  std::size_t slot_ = 0;
  int weldGroup_ = 0;
  Vec2 restPosition_;
  float restAngle_ = 0;
  float groupStillFor_ = 0;
};

}  // namespace tt
