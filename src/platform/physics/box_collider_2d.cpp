/*
 * Supplies one rectangle as the collider's only piece, worked out anew at each build.
 */
#include "platform/physics/box_collider_2d.h"

namespace tt {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  Rebuild();
}

const std::vector<Polygon2D>& BoxCollider2D::LocalPieces() const {
  const float hx = size_.x / 2, hy = size_.y / 2;
  const Vec2 c = offset_;
  box_.resize(1);
  // Size (2, 1) at offset (1, 0) spans x 0..2 and y -0.5..0.5.
  box_[0].assign({{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}});
  return box_;
}

}  // namespace tt
