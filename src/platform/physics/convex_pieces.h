#pragma once
// Plane geometry for colliders: Box2D takes only convex polygons of at most eight vertices, so outlines
// are cleaned, and concave or large ones are cut into convex pieces within that limit.
#include <vector>

#include "platform/engine/math.h"

namespace tt {

using Polygon2D = std::vector<Vec2>;

inline constexpr int kMaxPieceVertices = 8;

// Twice-signed area over two: positive for counter-clockwise vertices.
float SignedArea(const Polygon2D& polygon);

// The convex hull, counter-clockwise, without collinear points; points closer than `weld` count as one.
// Fewer than three points come back when the input has no area.
Polygon2D ConvexHull(Polygon2D points, float weld = 0.0f);
// The same into `hull`, sorting `points` in place; both keep their capacity.
void ConvexHullInto(Polygon2D& points, float weld, Polygon2D& hull);

// True when every turn of the counter-clockwise polygon goes left (straight runs allowed).
bool IsConvex(const Polygon2D& ccw);

// Cuts a simple polygon (either winding, convex or not, no self-crossings) into convex counter-clockwise
// pieces of at most `maxVertices` vertices that cover it exactly. Repeated points and straight runs are
// dropped first; an outline without area gives no piece.
std::vector<Polygon2D> ConvexPieces(const Polygon2D& outline, int maxVertices = kMaxPieceVertices);

}  // namespace tt
