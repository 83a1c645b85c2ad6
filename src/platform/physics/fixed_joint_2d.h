#pragma once
// Fastens the object's Rigidbody2D to another one: once connected and switched on, the two bodies keep
// the relative position and angle they had at that moment (a Box2D weld joint; the two do not collide
// with each other while held). It starts switched off. The hold ends when it is switched off, when this
// component goes, or when either body goes; a connection to a body that has gone is forgotten.
//
// Stiff by default. With a `frequencyHz` the angle between the two is a damped spring instead (they
// still meet at the anchor, the owner's centre): a weld sways and comes back. The spring carries what
// is fastened above it, the owner and every body held to it and to those in turn, and is as stiff as
// that whole load asks for the frequency, so a weld low in a tall tower sways as quickly as one at the
// top rather than letting the tower flop over. Set both before the weld first holds, or change them
// later with SetSpring.
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/lifetime.h"

class b2Joint;

namespace tt {

class PhysicsSystem;
class Rigidbody2D;

class FixedJoint2D : public Component {
 public:
  float frequencyHz = 0;   // of the angular spring; 0 holds the angle stiff
  float dampingRatio = 0;  // of that spring: 1 comes to rest without swinging back

  FixedJoint2D() = default;
  ~FixedJoint2D() override;

  // A weld whose torque on the two bodies passes this (newton metres) lets go after the step and is
  // switched off, as a weld torn loose; 0 never lets go. Only welds that can let go are looked at after
  // a step.
  void SetBreakTorque(float newtonMetres);
  float breakTorque() const { return breakTorque_; }

  // Makes the angle a spring of this frequency and damping ratio from the next step on (0 Hz: stiff),
  // whether or not the weld holds yet.
  void SetSpring(float hz, float damping);

  // Connecting while switched on fastens to the new body at once (letting go of the old one).
  void Connect(Rigidbody2D& other);
  Rigidbody2D* connectedBody() const;

  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  // True while the two bodies are actually held together.
  bool IsHolding() const { return joint_ != nullptr; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;

  PhysicsSystem* system() const;
  // Fastens when switched on and connected and both bodies exist; the system retries before each step
  // while that is not yet so.
  void HoldIfReady();
  void LetGo();
  void JointDestroyedWithBody();  // Box2D destroyed the joint together with one of the bodies
  // Switched on but not holding: the system retries it before each step.
  bool Waiting() const { return enabled_ && !joint_; }
  void TellSystemIfWaiting();

  float breakTorque_ = 0;
  bool enabled_ = false;
  bool breakable_ = false;    // on the system's list of welds that can let go
  std::uint64_t order_ = 0;  // when it joined the system: the order in which the system looks at welds
  Rigidbody2D* other_ = nullptr;
  LifeRef otherLife_;
  b2Joint* joint_ = nullptr;
  PhysicsSystem* system_ = nullptr;
  LifeRef systemLife_;
};

}  // namespace tt
