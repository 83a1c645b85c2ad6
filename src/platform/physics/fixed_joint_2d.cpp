/*
 * Makes and destroys the Box2D weld behind a connection that can be switched on and off. Enabling,
 * connecting and switching on all end in HoldIfReady, which creates the joint only once the system
 * and both bodies are there; until then a flag on the physics system has it tried again before the
 * next step. The system and the other body are raw pointers paired with life references, so they
 * are read through system() and connectedBody(), which give null once that life has ended.
 */
#include "platform/physics/fixed_joint_2d.h"

#include <box2d/box2d.h>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"

namespace tt {

FixedJoint2D::~FixedJoint2D() {
  if (PhysicsSystem* s = system()) {
    if (joint_) s->box2d().DestroyJoint(joint_);
    s->Unregister(*this);
  }
}

PhysicsSystem* FixedJoint2D::system() const {
  return Alive(systemLife_) ? system_ : nullptr;
}

void FixedJoint2D::OnEnable() {
  if (!system()) {
    if (PhysicsSystem* s = PhysicsSystem::Of(world())) {
      system_ = s;
      systemLife_ = s->life();
      s->Register(*this);
      // Must follow Register, which gives the order number that SetBreakable sorts by.
      if (breakTorque_ > 0) s->SetBreakable(*this, true);
    }
  }
  HoldIfReady();
  TellSystemIfWaiting();
}

void FixedJoint2D::TellSystemIfWaiting() {
  if (Waiting())
    if (PhysicsSystem* s = system()) s->jointsWaiting_ = true;
}

void FixedJoint2D::SetBreakTorque(float newtonMetres) {
  breakTorque_ = newtonMetres;
  if (PhysicsSystem* s = system()) s->SetBreakable(*this, breakTorque_ > 0);
}

void FixedJoint2D::OnDestroy() {
  LetGo();
  if (PhysicsSystem* s = system()) s->Unregister(*this);
  // From here system() gives null, so the destructor does not unregister a second time.
  systemLife_.reset();
}

void FixedJoint2D::Connect(Rigidbody2D& other) {
  if (connectedBody() == &other) return;
  LetGo();
  other_ = &other;
  otherLife_ = other.life();
  HoldIfReady();
  TellSystemIfWaiting();
}

Rigidbody2D* FixedJoint2D::connectedBody() const {
  return Alive(otherLife_) ? other_ : nullptr;
}

void FixedJoint2D::SetSpring(float hz, float damping) {
  if (hz == frequencyHz && damping == dampingRatio) return;
  frequencyHz = hz;
  dampingRatio = damping;
  // A weld not yet holding needs no flag here: HoldIfReady sets it when the joint is made.
  if (PhysicsSystem* s = system(); s && joint_) s->springsStale_ = true;
}

void FixedJoint2D::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // BreakOverloadedJoints gets here while walking the breakable list, so letting go must not
  // change that list.
  enabled ? HoldIfReady() : LetGo();
  TellSystemIfWaiting();
}

void FixedJoint2D::HoldIfReady() {
  if (joint_ || !enabled_) return;  // the usual case, before every step: nothing to do
  PhysicsSystem* s = system();
  if (!s || IsRemoved()) return;
  Rigidbody2D* other = connectedBody();
  Rigidbody2D* own = gameObject().GetComponent<Rigidbody2D>();
  if (!other || !own) return;
  if (own == other) {
    LogWarning("Physics: the fixed joint of '" + gameObject().name() +
               "' was connected to its own body; it holds nothing");
    // Forgetting the connection keeps the retry before each step from logging the warning again.
    otherLife_.reset();
    other_ = nullptr;
    return;
  }
  b2Body* a = own->body();
  b2Body* b = other->body();
  if (!a || !b) return;
  // "As they stand now" means where their objects are: code may have moved one since the last step.
  own->link_->PushIfMoved();
  other->link_->PushIfMoved();
  b2WeldJointDef def;
  // The owner must be body A: RetuneSprings starts the spring's load from that body.
  def.Initialize(a, b, a->GetWorldCenter());  // the anchors and angle as they stand now
  def.collideConnected = false;
  // SayGoodbye finds this component through the pointer when Box2D destroys the joint with a body.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = s->box2d().CreateJoint(&def);
  s->springsStale_ = true;  // it is a new load on the springs below it, which retune before the step
}

void FixedJoint2D::LetGo() {
  if (joint_)
    if (PhysicsSystem* s = system()) s->box2d().DestroyJoint(joint_);
  joint_ = nullptr;
}

// Runs inside Box2D's destruction of the body, so it only drops pointers and sets a flag; the
// joint must not be destroyed again.
void FixedJoint2D::JointDestroyedWithBody() {
  joint_ = nullptr;
  other_ = nullptr;
  otherLife_.reset();
  TellSystemIfWaiting();
}

}  // namespace tt
