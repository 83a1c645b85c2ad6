#include "platform/physics/polygon_collider_2d.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace tt {

PolygonCollider2D::PolygonCollider2D(std::vector<Polygon2D> outlines) : outlines_(std::move(outlines)) {
  Cut();
}

void PolygonCollider2D::SetOutlines(std::vector<Polygon2D> outlines) {
  outlines_ = std::move(outlines);
  Cut();
  if (IsActive()) ReportUnusable();
  Rebuild();
}

void PolygonCollider2D::OnEnable() {
  ReportUnusable();
  Collider2D::OnEnable();
}

void PolygonCollider2D::Cut() {
  pieces_.clear();
  unusable_ = 0;
  reported_ = false;
  for (const Polygon2D& outline : outlines_) {
    std::vector<Polygon2D> cut = ConvexPieces(outline);
    if (cut.empty()) ++unusable_;
    for (Polygon2D& p : cut)
      pieces_.push_back(std::move(p));
  }
}

void PolygonCollider2D::ReportUnusable() {
  if (unusable_ == 0 || reported_) return;
  reported_ = true;
  LogWarning("Physics: " + std::to_string(unusable_) + " of " + std::to_string(outlines_.size()) +
             " outlines of the polygon collider of '" + gameObject().name() +
             "' have no area and were left out");
}

}  // namespace tt
