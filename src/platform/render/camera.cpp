/*
 * Converts points between screen pixels, viewport fractions and world units for an orthographic
 * view, and finds a world's main camera among the enabled ones. Conversions between screen and
 * world pass through viewport space, and both directions take their scale from HalfExtents, which
 * keeps them inverse to each other. The view size is worked out from the public fields and the
 * screen on each call, so no cached size can go stale.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/render/screen.h"

namespace tt {

namespace {
constexpr float kSmallestSize = 1e-4f;
}

Camera* Camera::Main(const World& world) {
  for (Camera* c : All(world))
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

void Camera::OnEnable() {
  world().Local<ActiveList<Camera>>().Add(this);
}
void Camera::OnDisable() {
  world().Local<ActiveList<Camera>>().Remove(this);
}

float Camera::ViewSize(float orthographicSize, float minHalfWidth, float aspect) {
  float size = orthographicSize;
  // With size 5, half width 4 and aspect 0.5 the height needs 4 / 0.5 = 8, so 8 is returned; at
  // aspect 2 it needs only 2 and 5 stays.
  if (std::isfinite(minHalfWidth) && minHalfWidth > 0 && std::isfinite(aspect) && aspect > 0)
    size = std::max(size, minHalfWidth / aspect);
  return size;
}

float Camera::SafeSize() const {
  const float size = ViewSize(orthographicSize, minHalfWidth, Screen::aspect());
  return std::isfinite(size) && size > kSmallestSize ? size : kSmallestSize;
}

Vec2 Camera::HalfExtents() const {
  const float h = SafeSize();
  return {h * Screen::aspect(), h};
}

float Camera::PixelsPerUnit() const {
  return static_cast<float>(Screen::height()) / (2 * SafeSize());
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  const Vec2 s = Screen::size();
  return {screen.x / s.x, screen.y / s.y, screen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 eye = transform().position();
  const Vec2 half = HalfExtents();
  // Viewport 0..1 becomes -1..1 around the eye, so 0.5 lands on the eye itself.
  return {eye.x + (viewport.x * 2 - 1) * half.x, eye.y + (viewport.y * 2 - 1) * half.y, eye.z + viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 eye = transform().position();
  const Vec2 half = HalfExtents();
  return {(world.x - eye.x) / (2 * half.x) + 0.5f, (world.y - eye.y) / (2 * half.y) + 0.5f, world.z - eye.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 v = WorldToViewportPoint(world);
  const Vec2 s = Screen::size();
  return {v.x * s.x, v.y * s.y, v.z};
}

}  // namespace tt
