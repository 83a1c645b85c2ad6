// Cutting outlines into convex pieces that Box2D takes: the pieces cover the outline exactly, without
// overlaps, each convex and within eight corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/convex_pieces.h"

namespace tt {
namespace {

// Even-odd rule; points on the boundary are avoided by the caller.
bool Inside(const Polygon2D& poly, Vec2 p) {
  // Each edge that crosses the level of p to its right flips the answer. In a unit square with p
  // in the middle only the side x = 1 lies to the right: one flip, so inside. j trails i by one
  // corner and starts at the last, which closes the ring.
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    // The first test is false for a level edge, so the division by b.y - a.y is not reached with
    // zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  // t is where p falls along the segment, held to 0..1 so that beyond an end the distance is to
  // that end. The lower bound on the divisor covers a repeated point: t becomes 0 and the distance
  // is to a.
  const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / std::max(ab.SqrMagnitude(), 1e-12f), 0.0f, 1.0f);
  return (p - (a + ab * t)).Magnitude();
}

bool NearAnyEdge(const std::vector<Polygon2D>& polys, Vec2 p, float d) {
  for (const Polygon2D& poly : polys)
    for (std::size_t i = 0; i < poly.size(); ++i)
      if (DistanceToSegment(p, poly[i], poly[(i + 1) % poly.size()]) < d) return true;
  return false;
}

Polygon2D Star(int arms, float outer, float inner) {
  Polygon2D p;
  for (int i = 0; i < 2 * arms; ++i) {
    // Corners go counter-clockwise in steps of half an arm, outer at even i and inner at odd.
    // Star(5, ...) has 10 corners, 36 degrees apart.
    const float a = 3.14159265f * i / arms, r = i % 2 ? inner : outer;
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

Polygon2D Round(int corners, float radius) {
  // Equal radii make every corner convex. An odd count is rounded down: 21 gives 20 corners.
  return Star(corners / 2, radius, radius);
}

// A lumpy closed outline like a traced picture: radii vary around the centre.
Polygon2D Blob(int corners) {
  Polygon2D p;
  for (int i = 0; i < corners; ++i) {
    const float a = 2 * 3.14159265f * i / corners;
    // The radius stays between 0.45 and 1.55, so it is positive, and with corners in order of
    // angle the outline can't cross itself.
    const float r = 1 + 0.35f * std::sin(3 * a) + 0.2f * std::cos(7 * a);
    p.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return p;
}

Polygon2D Reversed(Polygon2D p) {
  std::reverse(p.begin(), p.end());
  return p;
}

TEST(PhysicsConvexPieces, PiecesAreConvexSmallAndCoverTheOutlineExactly) {
  struct Case {
    const char* name;
    Polygon2D outline;
    // Plain triangles give n - 2 pieces, hence 14 for the comb's 16 corners and 46 for the 48 of
    // the lumpy outline. Twenty convex corners need three pieces: each cut adds two corners, and
    // 20 + 4 = 24 is three times eight.
    std::size_t minPieces, maxPieces;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"square, clockwise, with a repeated point and straight runs",
       {{0, 0}, {0, 0.5f}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0.5f, 0}},
       1,
       1},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 3},
      {"U", {{-1, 0}, {-0.5f, 0}, {-0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {1, 0}, {1, 1.5f}, {-1, 1.5f}}, 3, 4},
      {"twenty corners, convex", Round(20, 1), 3, 3},
      {"five-armed star", Star(5, 1, 0.4f), 2, 6},
      {"five-armed star, clockwise", Reversed(Star(5, 1, 0.4f)), 2, 6},
      {"comb",
       {{0, 0},
        {5, 0},
        {5, 2},
        {4.5f, 2},
        {4.5f, 1},
        {3.5f, 1},
        {3.5f, 2},
        {3, 2},
        {3, 1},
        {2, 1},
        {2, 2},
        {1.5f, 2},
        {1.5f, 1},
        {0.5f, 1},
        {0.5f, 2},
        {0, 2}},
       4,
       14},
      {"lumpy traced outline", Blob(48), 2, 46},
  };
  for (const Case& c : cases) {
    const std::vector<Polygon2D> pieces = ConvexPieces(c.outline);
    EXPECT_GE(pieces.size(), c.minPieces) << c.name;
    EXPECT_LE(pieces.size(), c.maxPieces) << c.name;
    float area = 0;
    for (const Polygon2D& piece : pieces) {
      EXPECT_GE(piece.size(), 3u) << c.name;
      EXPECT_LE(piece.size(), static_cast<std::size_t>(kMaxPieceVertices)) << c.name;
      EXPECT_TRUE(IsConvex(piece)) << c.name;
      // Compared exactly: cutting may only join corners the outline already has.
      for (Vec2 v : piece)
        EXPECT_NE(std::find(c.outline.begin(), c.outline.end(), v), c.outline.end())
            << c.name << ": new corner";
      // Summed with its sign, so a piece wound the wrong way would subtract and the total would
      // fall short.
      area += SignedArea(piece);
    }
    EXPECT_NEAR(area, std::abs(SignedArea(c.outline)), 1e-4f * std::abs(SignedArea(c.outline))) << c.name;

    // Every point well inside the outline lies in exactly one piece, every point outside in none.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (Vec2 v : c.outline) {
      minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // The cuts between pieces count as edges too, since a sample on a cut could be claimed by both
    // neighbours or by neither.
    std::vector<Polygon2D> edges = pieces;
    edges.push_back(c.outline);
    for (int i = 0; i <= 40; ++i) {
      for (int j = 0; j <= 40; ++j) {
        // A grid of 41 by 41 samples strictly within the bounding box. The uneven offsets keep
        // them off round coordinates, where the test outlines have many of their edges.
        const Vec2 q{minX + (maxX - minX) * (i + 0.37f) / 41, minY + (maxY - minY) * (j + 0.61f) / 41};
        if (NearAnyEdge(edges, q, 1e-3f)) continue;
        // Zero inside the outline would be a hole, two an overlap. The area sum alone could miss
        // one making up for the other.
        const long covering = std::count_if(pieces.begin(), pieces.end(),
                                            [&](const Polygon2D& piece) { return Inside(piece, q); });
        ASSERT_EQ(covering, Inside(c.outline, q) ? 1 : 0) << c.name << " at " << q.x << ", " << q.y;
      }
    }
  }
}

TEST(PhysicsConvexPieces, OutlinesWithoutAreaGiveNoPiece) {
  // Nothing at all, a single line, points in a row, and a line walked back and forth.
  const Polygon2D cases[] = {
      {},
      {{0, 0}, {1, 1}},
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
      {{0, 0}, {1, 0}, {0, 0}, {1, 0}},
  };
  for (const Polygon2D& outline : cases)
    EXPECT_TRUE(ConvexPieces(outline).empty()) << outline.size() << " points";
}

TEST(PhysicsConvexPieces, HullDropsInnerStraightAndWeldedPoints) {
  const Polygon2D points = {{0, 0}, {2, 0}, {1, 0}, {2, 2},      {0.001f, 2.001f},
                            {0, 2}, {1, 1}, {2, 1}, {0.5f, 1.5f}};
  // (1, 0) and (2, 1) lie on straight sides, (1, 1) and (0.5, 1.5) inside, and (0.001, 2.001) is
  // about 0.0014 from (0, 2), within the weld distance of 0.005. That leaves four corners.
  const Polygon2D hull = ConvexHull(points, 0.005f);
  ASSERT_EQ(hull.size(), 4u);
  EXPECT_GT(SignedArea(hull), 0);
  EXPECT_NEAR(SignedArea(hull), 4, 0.01f);
  // All three points lie within the weld distance of each other, so too few remain to form a
  // polygon.
  EXPECT_LT(ConvexHull({{0, 0}, {0.001f, 0}, {0, 0.001f}}, 0.005f).size(), 3u);
}

}  // namespace
}  // namespace tt
