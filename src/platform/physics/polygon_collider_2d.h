#pragma once
// A collider of one or more outlines in the object's local units. Each outline is a simple polygon
// (no self-crossings, either winding); concave ones and ones with more than eight corners are cut into
// convex pieces that Box2D takes. Outlines without area are left out, with a line in the log.
#include <vector>

#include "platform/physics/collider_2d.h"

namespace tt {

class PolygonCollider2D : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Polygon2D> outlines = {});

  void SetOutlines(std::vector<Polygon2D> outlines);
  const std::vector<Polygon2D>& outlines() const { return outlines_; }
  // The convex pieces the outlines became (local units, before scaling).
  const std::vector<Polygon2D>& pieces() const { return pieces_; }

  void OnEnable() override;

 protected:
  std::vector<Polygon2D> LocalPieces() const override { return pieces_; }

 private:
  void Cut();
  void ReportUnusable();

  std::vector<Polygon2D> outlines_;
  std::vector<Polygon2D> pieces_;
  std::size_t unusable_ = 0;
  bool reported_ = false;
};

}  // namespace tt
