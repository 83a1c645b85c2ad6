/*
 * Lists each renderer in its world's active list between OnEnable and OnDisable, and works out the
 * world box of its picture or plain shape.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/transform.h"

namespace tt {

void SpriteRenderer::OnEnable() {
  world().Local<ActiveList<SpriteRenderer>>().Add(this);
}

void SpriteRenderer::OnDisable() {
  world().Local<ActiveList<SpriteRenderer>>().Remove(this);
  history_ = {};  // a piece switched off and on again does not glide from where it was
}

WorldBounds SpriteRenderer::bounds() const {
  Vec2 extent = size;
  Vec2 pivot{0.5f, 0.5f};
  if (sprite) {
    extent = sprite->size();
    pivot = sprite->pivot;
  }
  // The pivot becomes the local origin: a 2 x 1 extent with a centred pivot runs from (-1, -0.5)
  // to (1, 0.5).
  const Vec2 lo{-pivot.x * extent.x, -pivot.y * extent.y};
  const Vec2 hi{lo.x + extent.x, lo.y + extent.y};
  const Transform& t = transform();
  // Starts inside out, so the first corner sets both ends.
  WorldBounds b{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (Vec2 corner : {lo, Vec2{hi.x, lo.y}, hi, Vec2{lo.x, hi.y}}) {
    const Vec3 w = t.TransformPoint(corner);
    b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
    b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
  }
  return b;
}

}  // namespace tt
