#pragma once
// Plane polygon helpers for food outlines: area, orientation, convexity and simplicity checks, and the
// clean-up and simplification that turn a traced pixel outline into a few dozen vertices.
// Polygons are closed rings (the last vertex joins the first), y up, counter-clockwise when the area
// is positive.
#include <span>
#include <vector>

#include "platform/engine/math.h"

namespace tt {

// Twice the triangle's signed area: positive when a, b, c turn left.
double Cross(Vec2 a, Vec2 b, Vec2 c);
// Positive for a counter-clockwise ring.
double SignedArea(std::span<const Vec2> ring);
bool PointInPolygon(Vec2 p, std::span<const Vec2> ring);

// True when every vertex lies strictly left of every edge it is not on (further than `tolerance`),
// so the ring is convex, counter-clockwise and has no collinear or repeated vertices.
bool IsStrictlyConvex(std::span<const Vec2> ring, double tolerance = 1e-9);
// True when no two edges meet except neighbours at their shared vertex, and no edge folds back.
bool IsSimple(std::span<const Vec2> ring);
double MinVertexDistance(std::span<const Vec2> ring);

std::vector<Vec2> CounterClockwise(std::vector<Vec2> ring);

// Drops vertices closer than `minDistance` to their successor and vertices whose corner is flatter
// than `flatness` (the corner triangle's height over its longest side), which removes collinear
// points and zero-width spikes. Returns fewer than 3 vertices when nothing with area is left.
std::vector<Vec2> RemoveDegenerateVertices(std::vector<Vec2> ring, double minDistance, double flatness);

// Douglas-Peucker on a closed ring: keeps the fewest vertices such that every dropped vertex lies
// within `tolerance` of the kept outline.
std::vector<Vec2> SimplifyRing(std::span<const Vec2> ring, double tolerance);

}  // namespace tt
