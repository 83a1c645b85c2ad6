/*
 * Checks the polygon helpers against hand-made rings and a traced pixel outline. Three
 * table-driven tests feed small rings, closed implicitly from last vertex to first, to IsSimple,
 * IsStrictlyConvex and RemoveDegenerateVertices. The SimplifyRing tests use longer rings and
 * measure the result with DistanceToRing, which is computed here and so does not lean on the
 * simplifier's own arithmetic. Results are also passed through IsSimple and SignedArea, so a
 * mistake in those two can show up as a failure elsewhere.
 */
#include "platform/assets/polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/assets/alpha_outline.h"

namespace tt {
namespace {

struct SimpleCase {
  std::string name;
  std::vector<Vec2> ring;
  bool simple;
};

TEST(IsSimple, TellsSimplePolygonsFromTanglesAndTouches) {
  const std::vector<SimpleCase> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
      {"concave arrow", {{0, 0}, {2, 1}, {0, 2}, {1, 1}}, true},
      {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
      {"repeated vertex", {{0, 0}, {1, 0}, {1, 0}, {1, 1}}, false},
      {"figure eight touching at a vertex", {{0, 0}, {1, 1}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, false},
      {"vertex on another edge", {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}, false},
      {"edge folding back", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, false},
      {"flat triangle", {{0, 0}, {1, 0}, {2, 0}}, false},
      {"two points", {{0, 0}, {1, 0}}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSimple(c.ring), c.simple) << c.name;
}

TEST(IsStrictlyConvex, RejectsReflexCollinearAndClockwiseCorners) {
  // The field named simple holds the expected convexity here. Strict means that a corner of
  // exactly 180 degrees fails too, and the square fails when listed clockwise because every turn
  // is then to the right.
  const std::vector<SimpleCase> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false},
      {"point on an edge", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
      {"reflex corner", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}, false},
      // Turns left everywhere yet winds round twice.
      {"pentagram",
       {{1, 0}, {-0.809f, 0.588f}, {0.309f, -0.951f}, {0.309f, 0.951f}, {-0.809f, -0.588f}},
       false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsStrictlyConvex(c.ring), c.simple) << c.name;
}

TEST(RemoveDegenerateVertices, DropsStraightCrowdedAndSpikeVertices) {
  struct Case {
    std::string name;
    std::vector<Vec2> ring;
    std::size_t expected;
  };
  // The rings that survive are all the unit square plus clutter that adds almost no area, which is
  // why one area check of 1.0 serves for each of them. The near duplicate lies about 0.00014 from
  // its neighbour and the flat triangle is 0.00001 high, both below the two tolerances passed in.
  const std::vector<Case> cases = {
      {"square kept", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
      {"collinear points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0, 1}}, 4},
      {"near duplicate", {{0, 0}, {1, 0}, {1.0001f, 0.0001f}, {1, 1}, {0, 1}}, 4},
      {"zero-width spike", {{0, 0}, {1, 0}, {1, 0.5f}, {4, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}, 4},
      {"collapses to a line", {{0, 0}, {1, 0}, {2, 0.00001f}}, 0},
  };
  for (const auto& c : cases) {
    const auto out = RemoveDegenerateVertices(c.ring, 0.01, 0.001);
    EXPECT_EQ(out.size(), c.expected) << c.name;
    // A ring that collapses comes back empty, and an empty ring has no area or simplicity to
    // check.
    if (!out.empty()) {
      EXPECT_TRUE(IsSimple(out)) << c.name;
      EXPECT_NEAR(std::abs(SignedArea(out)), 1.0, 1e-3) << c.name;
    }
  }
}

// Returns the shortest distance from p to any edge, and infinity for an empty ring. No two
// neighbouring vertices may coincide, since the edge length squared is a divisor.
double DistanceToRing(Vec2 p, const std::vector<Vec2>& ring) {
  double best = INFINITY;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // The modulo pairs the last vertex with the first, so the closing edge is measured too.
    const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Clamping keeps the nearest point on the edge instead of on its endless line. For p (3, 1)
    // and the edge (0, 0) to (2, 0), t is 6 / 4 = 1.5, cut to 1, so the distance runs to the end
    // (2, 0) and is about 1.41.
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    best = std::min(best, std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y));
  }
  return best;
}

TEST(SimplifyRing, StaysWithinToleranceOfATracedDisc) {
  // The staircase outline of a pixel disc, simplified at several tolerances.
  const int size = 64;
  std::vector<std::uint8_t> solid(size * size);
  // The disc has its centre at (32, 30) and radius 25, so it stays clear of the picture's border
  // on all sides.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      solid[std::size_t(y * size + x)] = std::hypot(x + 0.5 - 32, y + 0.5 - 30) < 25;
  const std::vector<Vec2> staircase = TraceLargestBlob(solid, size, size);
  ASSERT_GT(staircase.size(), 100u);
  std::size_t previous = staircase.size();
  for (double tolerance : {0.5, 1.0, 2.0, 4.0}) {
    const auto simple = SimplifyRing(staircase, tolerance);
    EXPECT_LT(simple.size(), previous) << "coarser tolerance, fewer vertices";
    previous = simple.size();
    EXPECT_TRUE(IsSimple(simple)) << tolerance;
    // Dropped vertices are the ones that could lie off the result, so the original ring is
    // measured against the simplified one. The extra 1e-6 absorbs rounding.
    for (Vec2 p : staircase)
      ASSERT_LE(DistanceToRing(p, simple), tolerance + 1e-6) << tolerance;
    // Every kept vertex is one of the originals.
    for (Vec2 p : simple)
      EXPECT_NE(std::find(staircase.begin(), staircase.end(), p), staircase.end());
  }
}

TEST(SimplifyRing, ReducesARectangleToItsCorners) {
  // Each loop stops one step before its corner and the next loop begins on it, giving 10 + 5 + 10
  // + 5 = 30 points with no repeats. A repeated point would make an edge of length zero.
  std::vector<Vec2> ring;
  for (int x = 0; x < 10; ++x)
    ring.push_back({float(x), 0});
  for (int y = 0; y < 5; ++y)
    ring.push_back({10, float(y)});
  for (int x = 10; x > 0; --x)
    ring.push_back({float(x), 5});
  for (int y = 5; y > 0; --y)
    ring.push_back({0, float(y)});
  const auto simple = SimplifyRing(ring, 0.1);
  ASSERT_EQ(simple.size(), 4u);
  EXPECT_NEAR(std::abs(SignedArea(simple)), 50, 1e-6);
}

}  // namespace
}  // namespace tt
