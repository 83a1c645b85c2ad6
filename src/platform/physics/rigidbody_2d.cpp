#include "platform/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <string>

#include "platform/engine/finite.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_system.h"

namespace tt {

// A value that is not finite would make the body's place NaN, and through its contacts every body it
// touches, the static ground included: it is refused and logged instead.
bool Rigidbody2D::Refused(const char* what, Vec2 value) const {
  if (IsFinite(value)) return false;
  LogRefusedNonFinite(std::string("Physics: ignoring ") + what + " " + FiniteText(value) + " on '" +
                      gameObject().name() + "', which is not finite");
  return true;
}

Rigidbody2D::Rigidbody2D(BodyType type) {
  settings_.type = type;
}

// OnDestroy has normally let the colliders go already; the other components may be gone by now.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
  if (link_) {
    link_->SetEnabled(true);
    return;
  }
  PhysicsSystem* system = PhysicsSystem::Of(world());
  if (!system) {
    if (!warnedNoSystem_)
      LogWarning("Physics: '" + gameObject().name() + "' has a rigidbody but no physics system runs");
    warnedNoSystem_ = true;
    return;
  }
  link_ = std::make_unique<BodyLink>(*system, gameObject(), settings_);
  link_->SetWeldGroup(weldGroup_);
  // Colliders that became active before this body existed build their pieces on it now.
  for (const auto& c : gameObject().components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && !collider->IsRemoved())
      collider->Rebuild();
  ApplyMass();
}

void Rigidbody2D::OnDisable() {
  if (link_) link_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
  DestroyBody();
}

void Rigidbody2D::DestroyBody() {
  if (!link_) return;
  b2Body* b = link_->body();
  for (const auto& c : gameObject().components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && b && collider->host_ == b)
      collider->DropFixtures();
  link_.reset();
  // A collider that stays (only the rigidbody was removed) becomes a static body of its own.
  for (const auto& c : gameObject().components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->IsActive())
      collider->Rebuild();
}

void Rigidbody2D::SetWeldGroup(int group) {
  if (group < 0 || group > PhysicsSystem::kMaxWeldGroup) {
    LogWarning("Physics: weld group " + std::to_string(group) + " for '" + gameObject().name() +
               "' is outside 0.." + std::to_string(PhysicsSystem::kMaxWeldGroup) + "; keeping " +
               std::to_string(weldGroup_));
    return;
  }
  weldGroup_ = group;
  if (link_) link_->SetWeldGroup(group);
  b2Body* b = body();
  if (!b) return;  // the colliders read it when they build their fixtures
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    b2Filter filter = f->GetFilterData();
    filter.groupIndex = PhysicsSystem::GroupIndexOf(group);
    f->SetFilterData(filter);  // Box2D looks at this fixture's pairs again before the next step
  }
}

void Rigidbody2D::SetBodyType(BodyType type) {
  settings_.type = type;
  if (link_) link_->SetType(type);
  ApplyMass();
}

Vec2 Rigidbody2D::position() const {
  if (b2Body* b = body()) return {b->GetPosition().x, b->GetPosition().y};
  return transform().position().xy();
}

float Rigidbody2D::rotation() const {
  if (b2Body* b = body()) return b->GetAngle() / kDegToRad;
  return transform().rotation();
}

Vec2 Rigidbody2D::velocity() const {
  if (b2Body* b = body()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
  return settings_.velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (Refused("a velocity", velocity)) return;
  settings_.velocity = velocity;
  if (b2Body* b = body()) b->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
  if (b2Body* b = body()) return b->GetAngularVelocity() / kDegToRad;
  return settings_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (Refused("an angular velocity", {degreesPerSecond, 0})) return;
  settings_.angularVelocity = degreesPerSecond;
  if (b2Body* b = body()) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (Refused("an impulse", impulse)) return;
  if (b2Body* b = body()) {
    b->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    return;
  }
  LogWarning("Physics: an impulse on '" + gameObject().name() +
             "' came before its body exists and is ignored");
}

void Rigidbody2D::AddTorque(float torque) {
  if (Refused("a torque", {torque, 0})) return;
  if (b2Body* b = body()) {
    b->ApplyTorque(torque, true);  // Box2D clears forces after every step
    return;
  }
  LogWarning("Physics: a torque on '" + gameObject().name() + "' came before its body exists and is ignored");
}

float Rigidbody2D::mass() const {
  if (b2Body* b = body()) return b->GetMass();
  return massOverride_ > 0 ? massOverride_ : 0;
}

void Rigidbody2D::SetMass(float mass) {
  massOverride_ = mass > 0 ? mass : 0;
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  b2Body* b = body();
  if (!b || b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  if (massOverride_ <= 0 && b->GetMass() > 0) return;
  if (b->GetMass() <= 0) {
    // Box2D gives a body without fixtures no mass, so gravity would not move it. It weighs 1 instead
    // (or what was set) and, having no shape, does not turn.
    b2MassData none{massOverride_ > 0 ? massOverride_ : 1.0f, b2Vec2_zero, 0.0f};
    b->SetMassData(&none);
    return;
  }
  // The same shape with another mass: the inertia about the centre scales with the mass.
  b2MassData data;
  b->GetMassData(&data);
  const float centreSquared = b2Dot(data.center, data.center);
  const float centralInertia = data.I - data.mass * centreSquared;
  const float ratio = data.mass > 0 ? massOverride_ / data.mass : 1;
  data.I = centralInertia * ratio + massOverride_ * centreSquared;
  data.mass = massOverride_;
  b->SetMassData(&data);
}

void Rigidbody2D::SetGravityScale(float scale) {
  settings_.gravityScale = scale;
  if (b2Body* b = body()) b->SetGravityScale(scale);
}

void Rigidbody2D::SetLinearDamping(float damping) {
  settings_.linearDamping = damping;
  if (b2Body* b = body()) b->SetLinearDamping(damping);
}

void Rigidbody2D::SetAngularDamping(float damping) {
  settings_.angularDamping = damping;
  if (b2Body* b = body()) b->SetAngularDamping(damping);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
  settings_.sleepingAllowed = allowed;
  if (b2Body* b = body()) b->SetSleepingAllowed(allowed);
}

void Rigidbody2D::SetSettleSeconds(float seconds) {
  settings_.settleSeconds = seconds;
  if (link_) link_->SetSettleSeconds(seconds);
}

bool Rigidbody2D::IsSleeping() const {
  b2Body* b = body();
  return b && !b->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (b2Body* b = body()) b->SetAwake(true);
}

}  // namespace tt
