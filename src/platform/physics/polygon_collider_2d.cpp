/*
 * Cuts outlines into convex pieces for the base collider to build from, and warns about outlines
 * that gave none. A cut shape is read-only and may be shared by several colliders, so new outlines
 * give this collider a new shape and leave the others as they were.
 */
#include "platform/physics/polygon_collider_2d.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace tt {

std::shared_ptr<const PolygonShape> CutPolygonShape(std::vector<Polygon2D> outlines) {
  auto shape = std::make_shared<PolygonShape>();
  shape->outlines = std::move(outlines);
  for (const Polygon2D& outline : shape->outlines) {
    std::vector<Polygon2D> cut = ConvexPieces(outline);
    if (cut.empty()) ++shape->unusable;
    for (Polygon2D& p : cut)
      shape->pieces.push_back(std::move(p));
  }
  return shape;
}

PolygonCollider2D::PolygonCollider2D(std::vector<Polygon2D> outlines)
    : shape_(CutPolygonShape(std::move(outlines))) {}

// A null shape becomes an empty one, so shape_ can be read without a check.
PolygonCollider2D::PolygonCollider2D(std::shared_ptr<const PolygonShape> shape)
    : shape_(shape ? std::move(shape) : CutPolygonShape({})) {}

void PolygonCollider2D::SetOutlines(std::vector<Polygon2D> outlines) {
  shape_ = CutPolygonShape(std::move(outlines));
  // The new shape may warn once again; on an inactive collider that waits for OnEnable.
  reported_ = false;
  if (IsActive()) ReportUnusable();
  Rebuild();
}

void PolygonCollider2D::OnEnable() {
  ReportUnusable();
  Collider2D::OnEnable();
}

void PolygonCollider2D::ReportUnusable() {
  if (shape_->unusable == 0 || reported_) return;
  reported_ = true;
  LogWarning("Physics: " + std::to_string(shape_->unusable) + " of " +
             std::to_string(shape_->outlines.size()) + " outlines of the polygon collider of '" +
             gameObject().name() + "' have no area and were left out");
}

}  // namespace tt
