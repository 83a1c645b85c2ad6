#pragma once
// A rectangle collider: `size` and `offset` in the object's local units (the object's scale applies when
// the collider is built).
#include "platform/physics/collider_2d.h"

namespace tt {

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {}) : size_(size), offset_(offset) {}

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

 protected:
  const std::vector<Polygon2D>& LocalPieces() const override;

 private:
  Vec2 size_;
  Vec2 offset_;
  mutable std::vector<Polygon2D> box_;  // the one piece, refilled in place
};

}  // namespace tt
