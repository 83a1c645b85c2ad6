#pragma once
// Checks shared by the geometry and catalogue tests: that convex pieces are what the physics engine
// accepts, and that together they cover a polygon exactly once.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/assets/polygon.h"
#include "platform/engine/math.h"

namespace tt::testing {

// The engine keeps every vertex (none welded or dropped as collinear) and validates the result.
inline void ExpectPhysicsAccepts(std::span<const Vec2> piece, float scale, const std::string& what) {
  ASSERT_GE(piece.size(), 3u) << what;
  ASSERT_LE(piece.size(), std::size_t(b2_maxPolygonVertices)) << what;
  std::vector<b2Vec2> points;
  for (Vec2 p : piece)
    points.push_back({p.x * scale, p.y * scale});
  b2PolygonShape shape;
  shape.Set(points.data(), int(points.size()));
  EXPECT_EQ(shape.m_count, int(piece.size())) << what << ": the engine merged or dropped vertices";
  EXPECT_TRUE(shape.Validate()) << what;
}

// Samples a grid over the polygon's box: points inside the polygon must be inside exactly one piece,
// points outside in none. Returns the share of samples that disagree.
inline double CoverageMismatch(std::span<const Vec2> polygon, const std::vector<std::vector<Vec2>>& pieces,
                               int steps = 97) {
  float x0 = polygon[0].x, x1 = x0, y0 = polygon[0].y, y1 = y0;
  for (Vec2 p : polygon)
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  int wrong = 0;
  for (int i = 0; i < steps; ++i)
    for (int j = 0; j < steps; ++j) {
      // Off-grid offsets keep samples off the axis-aligned edges of the test shapes.
      const Vec2 p{x0 + (x1 - x0) * (i + 0.37f) / steps, y0 + (y1 - y0) * (j + 0.61f) / steps};
      int covering = 0;
      for (const auto& piece : pieces)
        covering += PointInPolygon(p, piece);
      if (covering != (PointInPolygon(p, polygon) ? 1 : 0)) ++wrong;
    }
  return double(wrong) / (steps * steps);
}

}  // namespace tt::testing
