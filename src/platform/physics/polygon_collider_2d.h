#pragma once
// A collider of one or more outlines in the object's local units. Each outline is a simple polygon
// (no self-crossings, either winding); concave ones and ones with more than eight corners are cut into
// convex pieces that Box2D takes. Outlines without area are left out, with a line in the log.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/physics/collider_2d.h"

namespace tt {

// Outlines and the convex pieces they were cut into. Cutting is the costly part of making a collider,
// so colliders of one shape (every copy of a food template) share one cut.
struct PolygonShape {
  std::vector<Polygon2D> outlines;
  std::vector<Polygon2D> pieces;
  std::size_t unusable = 0;  // outlines without area, left out
};
std::shared_ptr<const PolygonShape> CutPolygonShape(std::vector<Polygon2D> outlines);

class PolygonCollider2D : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Polygon2D> outlines = {});
  explicit PolygonCollider2D(std::shared_ptr<const PolygonShape> shape);

  void SetOutlines(std::vector<Polygon2D> outlines);
  const std::vector<Polygon2D>& outlines() const { return shape_->outlines; }
  // The convex pieces the outlines became (local units, before scaling).
  const std::vector<Polygon2D>& pieces() const { return shape_->pieces; }

  void OnEnable() override;

 protected:
  const std::vector<Polygon2D>& LocalPieces() const override { return shape_->pieces; }

 private:
  void ReportUnusable();

  std::shared_ptr<const PolygonShape> shape_;  // never null
  bool reported_ = false;
};

}  // namespace tt
