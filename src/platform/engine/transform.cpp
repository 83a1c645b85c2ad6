/*
 * Converts points, positions, angles and scales between an object's local space and the world.
 * Nothing is cached: world values are recomputed by recursing through the owner's parents, so a
 * moved ancestor shows at the next read. The setters invert that walk and write only local fields.
 */
#include "platform/engine/transform.h"

#include <cmath>

#include "platform/engine/game_object.h"

namespace tt {

namespace {
const Transform* ParentOf(const Transform& t) {
  return t.owner && t.owner->parent() ? &t.owner->parent()->transform() : nullptr;
}
Vec3 Rotate(Vec3 v, float degrees) {
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
  const Vec3 s = lossyScale();
  const Vec3 scaled{local.x * s.x, local.y * s.y, local.z * s.z};
  return position() + Rotate(scaled, rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 s = lossyScale();
  const Vec3 unrotated = Rotate(world - position(), -rotation());
  // An axis scaled to 0 maps back to 0 instead of dividing by zero.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(unrotated.x, s.x), div(unrotated.y, s.y), div(unrotated.z, s.z)};
}

Vec3 Transform::position() const {
  const Transform* p = ParentOf(*this);
  if (!p) return localPosition;
  const Vec3 s = p->lossyScale();
  // z skips the parent's scale, unlike in TransformPoint: parent z 1, z scale 2 and local z 3 give
  // 4, not 7.
  const Vec3 scaled{localPosition.x * s.x, localPosition.y * s.y, localPosition.z};
  return p->position() + Rotate(scaled, p->rotation());
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = ParentOf(*this);
  if (!p) {
    localPosition = world;
    return;
  }
  const Vec3 local = p->InverseTransformPoint(world);
  // Plain subtraction for z mirrors position(), so the value reads back.
  localPosition = {local.x, local.y, world.z - p->position().z};
}

float Transform::rotation() const {
  const Transform* p = ParentOf(*this);
  return p ? p->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* p = ParentOf(*this);
  // Angles are not wrapped: world 10 under a parent at 350 stores -340.
  localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = ParentOf(*this);
  if (!p) return localScale;
  const Vec3 s = p->lossyScale();
  return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

}  // namespace tt
