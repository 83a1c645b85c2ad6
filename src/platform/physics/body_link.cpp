#include "platform/physics/body_link.h"

#include <cmath>

#include <box2d/box2d.h>

#include "platform/engine/finite.h"
#include "platform/engine/game_object.h"
#include "platform/physics/physics_system.h"

namespace tt {

namespace {

b2BodyType ToBox2d(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Box2D leaves a sleeping body hanging when what it rests on is teleported away.
void WakeTouching(b2Body& body) {
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
    e->other->SetAwake(true);
}

class WakeEverything : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    return true;
  }
};

// Wakes whatever now overlaps the body's fixtures: Box2D does not look at sleeping bodies that a body
// was teleported onto.
void WakeOverlapping(b2World& world, b2Body& body) {
  b2Fixture* f = body.GetFixtureList();
  if (!f) return;
  b2AABB box = f->GetAABB(0);
  for (; f; f = f->GetNext())
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
      box.Combine(f->GetAABB(i));
  WakeEverything wake;
  world.QueryAABB(&wake, box);
}

}  // namespace

BodyLink::BodyLink(PhysicsSystem& system, GameObject& object, const BodySettings& settings)
    : object_(object), system_(system), systemLife_(system.life()) {
  Transform& t = object.transform();
  if (!IsFinite(t.position().xy()) || !IsFinite(t.rotation())) {
    LogRefusedNonFinite("Physics: '" + object.name() + "' is at " + FiniteText(t.position().xy()) +
                        ", which is not finite; its body starts at the origin");
    t.SetPosition({0, 0, IsFinite(t.position().z) ? t.position().z : 0});
    t.SetRotation(0);
  }
  b2BodyDef def;
  def.type = ToBox2d(settings.type);
  def.position.Set(t.position().x, t.position().y);
  def.angle = t.rotation() * kDegToRad;
  def.linearVelocity.Set(settings.velocity.x, settings.velocity.y);
  def.angularVelocity = settings.angularVelocity * kDegToRad;
  def.gravityScale = settings.gravityScale;
  def.linearDamping = settings.linearDamping;
  def.angularDamping = settings.angularDamping;
  def.allowSleep = settings.sleepingAllowed;
  def.enabled = object.activeInHierarchy();
  body_ = system.box2d().CreateBody(&def);
  BodyPlace place;
  place.body = body_;
  place.object = &object;
  place.link = this;
  place.settleSeconds = settings.settleSeconds;
  place.enabled = def.enabled;
  system.Register(*this, place);
  this->place().Remember();
}

BodyLink::~BodyLink() {
  if (!Alive(systemLife_)) return;
  system_.box2d().DestroyBody(body_);
  system_.Unregister(*this);
}

b2Body* BodyLink::body() const {
  return Alive(systemLife_) ? body_ : nullptr;
}

BodyPlace& BodyLink::place() const {
  return system_.places_[slot_];
}

void BodyLink::PushIfMoved() {
  if (Alive(systemLife_)) place().PushIfMoved();
}

void BodyLink::SetSettleSeconds(float seconds) {
  if (Alive(systemLife_)) place().settleSeconds = seconds;
}

void BodyPlace::Remember() {
  lastPosition = object->transform().position().xy();
  lastRotation = object->transform().rotation();
  awakeBeforeStep = body->IsAwake();
}

void BodyPlace::PushIfMoved() {
  if (!enabled) return;
  const Transform& t = object->transform();
  const bool root = !object->parent();  // a root's world place is its local one
  const Vec2 position = root ? t.localPosition.xy() : t.position().xy();
  const float rotation = root ? t.localRotation : t.rotation();
  if (position == lastPosition && rotation == lastRotation) return;
  MoveTo(position, rotation);
}

// Out of line, as the rare cases of the passes over every body are, so that those passes stay short.
[[gnu::noinline]] void BodyPlace::MoveTo(Vec2 position, float rotation) {
  if (!IsFinite(position) || !IsFinite(rotation)) {
    // The body stays where it was, and the transform is put back there, so the refusal is logged once.
    LogRefusedNonFinite("Physics: ignoring a move of '" + object->name() + "' to " + FiniteText(position) +
                        ", rotation " + FiniteText({rotation, 0}) + ", which is not finite");
    Transform& moved = object->transform();
    const float z = moved.position().z;
    moved.SetPosition({lastPosition.x, lastPosition.y, IsFinite(z) ? z : 0});
    moved.SetRotation(lastRotation);
    return;
  }
  awakeBeforeStep = body->IsAwake();
  WakeTouching(*body);  // what rested on it where it was
  body->SetTransform({position.x, position.y}, rotation * kDegToRad);
  body->SetAwake(true);
  WakeOverlapping(link->system_.box2d(), *body);
  Remember();
}

void BodyPlace::Pull() {
  if (!enabled) return;
  const b2Vec2 p = body->GetPosition();
  const b2Vec2 v = body->GetLinearVelocity();
  if (!IsFinite(Vec2{p.x, p.y}) || !IsFinite(Vec2{v.x, v.y}) || !IsFinite(body->GetAngle()) ||
      !IsFinite(body->GetAngularVelocity())) {
    PutBackAtLastFinitePlace();
    return;
  }
  // A body that fell asleep in this step still moved in it; one that slept throughout did not.
  if (body->GetType() == b2_staticBody) return;
  if (!body->IsAwake() && !awakeBeforeStep) return;
  const float degrees = body->GetAngle() / kDegToRad;
  if (object->parent()) {
    PullUnderParent(degrees);
    return;
  }
  // A root's world place is its local one: what is written is what reads back, without asking the
  // transform again (this runs for every awake body on every step).
  Transform& t = object->transform();
  t.localPosition.x = p.x;
  t.localPosition.y = p.y;
  t.localRotation = degrees;
  lastPosition = {p.x, p.y};
  lastRotation = degrees;
  awakeBeforeStep = body->IsAwake();
}

[[gnu::noinline]] void BodyPlace::PullUnderParent(float degrees) {
  const b2Vec2 p = body->GetPosition();
  Transform& t = object->transform();
  t.SetPosition({p.x, p.y, t.position().z});
  t.SetRotation(degrees);
  Remember();
}

[[gnu::noinline]] void BodyPlace::PutBackAtLastFinitePlace() {
  // A velocity near the float limit can still overflow in the contact solver, which then writes NaN
  // even into the static bodies it touched. Every body hit goes back to its last finite place, at rest,
  // rather than carry the NaN into everything it touches.
  const b2Vec2 p = body->GetPosition();
  LogRefusedNonFinite("Physics: '" + object->name() + "' left its last step at " + FiniteText({p.x, p.y}) +
                      "; put back at its last finite place");
  body->SetTransform({lastPosition.x, lastPosition.y}, lastRotation * kDegToRad);
  body->SetLinearVelocity(b2Vec2_zero);
  body->SetAngularVelocity(0);
  awakeBeforeStep = body->IsAwake();
}

void BodyPlace::SettleOnGround(float dt) {
  if (settleSeconds <= 0 || body->GetType() != b2_dynamicBody || !body->IsEnabled() || !body->IsAwake() ||
      !body->IsSleepingAllowed()) {
    stillFor = 0;
    return;
  }
  bool onStaticGroundAlone = body->GetJointList() == nullptr;
  for (const b2ContactEdge* e = body->GetContactList(); e && onStaticGroundAlone; e = e->next)
    if (e->contact->IsTouching() && e->other->GetType() != b2_staticBody) onStaticGroundAlone = false;
  // The same tolerances Box2D itself uses to decide that a body has come to rest.
  const b2Vec2 v = body->GetLinearVelocity();
  const bool still = b2Dot(v, v) <= b2_linearSleepTolerance * b2_linearSleepTolerance &&
                     std::abs(body->GetAngularVelocity()) <= b2_angularSleepTolerance;
  stillFor = onStaticGroundAlone && still ? stillFor + dt : 0;
  if (stillFor >= settleSeconds) {
    body->SetAwake(false);  // velocity becomes exactly zero
    awakeBeforeStep = false;
    stillFor = 0;
  }
}

float BodyLink::TrackStillness(float dt) {
  // A group that has kept within these of where it was for the group's settle time is at rest.
  constexpr float kDrift = 0.02f;                 // world units: about a pixel on a phone
  constexpr float kTurn = 1.0f * b2_pi / 180.0f;  // radians
  if (!body_->IsEnabled() || !body_->IsAwake() || body_->GetType() != b2_dynamicBody) {
    groupStillFor_ = 0;
    return 0;
  }
  const b2Vec2 p = body_->GetPosition();
  const Vec2 here{p.x, p.y};
  if (groupStillFor_ == 0 || (here - restPosition_).SqrMagnitude() > kDrift * kDrift ||
      std::abs(body_->GetAngle() - restAngle_) > kTurn) {
    restPosition_ = here;
    restAngle_ = body_->GetAngle();
    groupStillFor_ = dt;  // counting from this step
    return 0;
  }
  groupStillFor_ += dt;
  return groupStillFor_;
}

void BodyLink::Sleep() {
  body_->SetAwake(false);
  place().awakeBeforeStep = false;
  groupStillFor_ = 0;
}

void BodyLink::SetEnabled(bool enabled) {
  b2Body* b = body();
  if (!b || b->IsEnabled() == enabled) return;
  b->SetEnabled(enabled);
  place().enabled = enabled;
  place().awakeBeforeStep = b->IsAwake();
}

void BodyLink::SetType(BodyType type) {
  if (b2Body* b = body()) b->SetType(ToBox2d(type));
}

}  // namespace tt
