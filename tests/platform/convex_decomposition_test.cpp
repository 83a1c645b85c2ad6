/*
 * Feeds hand-made polygons to DecomposeConvex and Triangulate and checks the result by geometry,
 * not against fixed lists of pieces. The builders at the top make the larger shapes, and the
 * parameterized test runs each shape through the same checks under shared limits. The plain tests
 * after it tighten one limit at a time, feed in outlines that must be refused, and check the
 * triangulation on its own. Coordinates are floats while areas add up in double, so areas are
 * compared with a tolerance.
 */
#include "platform/assets/convex_decomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "platform/assets/polygon.h"
#include "support/convex_piece_checks.h"

namespace tt {
namespace {

// Corners run counter-clockwise from angle `spin`, in radians.
std::vector<Vec2> RegularPolygon(int n, float radius, float spin = 0) {
  std::vector<Vec2> out;
  for (int i = 0; i < n; ++i) {
    const double a = spin + 2 * std::numbers::pi * i / n;
    out.push_back({float(radius * std::cos(a)), float(radius * std::sin(a))});
  }
  return out;
}

// Alternates outer and inner corners, starting with an outer one at angle 0. Star(5, 1, 0.4f)
// gives 10 corners 36 degrees apart, the inner five of them reflex, so no single convex piece can
// cover it.
std::vector<Vec2> Star(int points, float outer, float inner) {
  std::vector<Vec2> out;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = std::numbers::pi * i / points;
    const float r = i % 2 ? inner : outer;
    out.push_back({float(r * std::cos(a)), float(r * std::sin(a))});
  }
  return out;
}

// Same outline with the opposite winding, so the sign of SignedArea flips.
std::vector<Vec2> Reversed(std::vector<Vec2> v) {
  return {v.rbegin(), v.rend()};
}

struct DecomposeCase {
  std::string name;
  std::vector<Vec2> polygon;
  // Both bounds are inclusive; they differ where a shape may be cut in several acceptable ways.
  int minPieces, maxPieces;
  // Area the clean-up may legitimately remove (tiny bulges, spikes), relative to the whole.
  double areaTolerance = 1e-6;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecomposeCase.
void PrintTo(const DecomposeCase& c, std::ostream* os) {
  *os << c.name;
}

// minArea stays 0 here because a piece dropped for its size would break the area sum below.
const ConvexPieceLimits kLimits{
    .maxVertices = 8, .minVertexDistance = 0.01, .minArea = 0, .minWidth = 0, .collinearTolerance = 1e-4};

// Instantiated cases run as suite "Shapes/Decompose", so the plain TESTs named Decompose do not
// clash with this fixture.
class Decompose : public ::testing::TestWithParam<DecomposeCase> {};

TEST_P(Decompose, PiecesAreValidAndCoverThePolygonOnce) {
  const DecomposeCase& c = GetParam();
  const auto pieces = DecomposeConvex(c.polygon, kLimits);
  ASSERT_FALSE(pieces.empty());
  EXPECT_GE(int(pieces.size()), c.minPieces);
  EXPECT_LE(int(pieces.size()), c.maxPieces);
  double area = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string what = c.name + " piece " + std::to_string(i);
    std::string why;
    EXPECT_TRUE(IsValidConvexPiece(pieces[i], kLimits, &why)) << what << ": " << why;
    EXPECT_GT(SignedArea(pieces[i]), 0) << what;
    testing::ExpectPhysicsAccepts(pieces[i], 1.0f, what);
    area += SignedArea(pieces[i]);
  }
  // A clockwise outline has a negative signed area, while its pieces must come out positive.
  const double whole = std::abs(SignedArea(c.polygon));
  EXPECT_NEAR(area, whole, whole * c.areaTolerance + 1e-9);
  // The area sum alone would miss an overlap that makes up for a gap of the same size.
  EXPECT_LT(testing::CoverageMismatch(c.polygon, pieces), 0.002);
}

// The wider tolerances cover what the clean-up removes: the needle is a triangle 2 long and
// 0.00002 high at its base, so it holds 0.00002 of area, well inside 1e-3 of the unit square.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Decompose,
    ::testing::Values(
        DecomposeCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        DecomposeCase{"octagon", RegularPolygon(8, 1), 1, 1},
        // More corners than a piece may have: needs at least two pieces.
        DecomposeCase{"dodecagon", RegularPolygon(12, 1, 0.1f), 2, 2},
        DecomposeCase{"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 2, 2},
        DecomposeCase{"U shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3, 3},
        DecomposeCase{"five-point star", Star(5, 1, 0.4f), 4, 6},
        DecomposeCase{
            "comb",
            {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
            3,
            5},
        DecomposeCase{"clockwise L", Reversed({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}), 2, 2},
        // Points along straight edges add no corners: the square stays one four-cornered piece.
        DecomposeCase{
            "square with collinear points",
            {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.25f}, {1, 0.5f}, {1, 1}, {0.3f, 1}, {0, 1}, {0, 0.6f}},
            1,
            1},
        DecomposeCase{"square with an almost straight corner",
                      {{0, 0}, {0.5f, -0.00001f}, {1, 0}, {1, 1}, {0, 1}},
                      1,
                      1,
                      1e-4},
        DecomposeCase{
            "square with a doubled vertex", {{0, 0}, {1, 0}, {1, 0.000001f}, {1, 1}, {0, 1}}, 1, 1, 1e-4},
        DecomposeCase{"square with a needle",
                      {{0, 0}, {1, 0}, {1, 0.5f}, {3, 0.50001f}, {1, 0.50002f}, {1, 1}, {0, 1}},
                      1,
                      1,
                      1e-3},
        DecomposeCase{"thin sliver triangle", {{0, 0}, {10, 0}, {5, 0.05f}}, 1, 1}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, and names must stay unique
      // after the replacement: "L shape" becomes "L_shape".
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(Decompose, CrowdedVerticesAreThinnedOut) {
  // A square whose top edge carries a bump of three vertices 0.004 apart.
  const std::vector<Vec2> polygon = {{0, 0},         {1, 0},      {1, 1}, {0.504f, 1},
                                     {0.5f, 1.003f}, {0.496f, 1}, {0, 1}};
  ConvexPieceLimits limits = kLimits;
  limits.minVertexDistance = 0.02;
  const auto pieces = DecomposeConvex(polygon, limits);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_GE(MinVertexDistance(pieces[0]), 0.02);
  // The bump holds only 0.000012 of area, so thinning it fits the tolerance, while losing a corner
  // of the square would not.
  EXPECT_NEAR(SignedArea(pieces[0]), 1.0, 1e-2);
}

TEST(Decompose, PiecesBelowTheAreaLimitAreLeftOut) {
  // A unit square with a small tab on its right side, which cannot join the square and stay convex.
  const std::vector<Vec2> polygon = {{0, 0},         {1, 0},     {1, 0.4f}, {1.05f, 0.4f},
                                     {1.05f, 0.45f}, {1, 0.45f}, {1, 1},    {0, 1}};
  // Gives INFINITY for no pieces, which would pass a lower bound; hence the check for an empty
  // result further down.
  auto smallest = [](const std::vector<std::vector<Vec2>>& pieces) {
    double least = INFINITY;
    for (const auto& p : pieces)
      least = std::min(least, SignedArea(p));
    return least;
  };
  // The tab covers 0.05 x 0.05 = 0.0025. Unless it forms a small piece under the default limits,
  // the stricter run would prove nothing.
  ASSERT_LT(smallest(DecomposeConvex(polygon, kLimits)), 0.01) << "the tab should make a small piece";
  ConvexPieceLimits limits = kLimits;
  limits.minArea = 0.01;
  const auto pieces = DecomposeConvex(polygon, limits);
  ASSERT_FALSE(pieces.empty());
  EXPECT_GE(smallest(pieces), 0.01);
  double area = 0;
  for (const auto& p : pieces)
    area += SignedArea(p);
  EXPECT_NEAR(area, 1.0, 0.01) << "only the tab goes";
}

// Refusal shows as an empty result from both functions. The last outline encloses an area of 2 and
// only touches itself, so a test for zero area would not catch it.
TEST(Decompose, RefusesWhatIsNotASimplePolygon) {
  const std::vector<std::vector<Vec2>> bad = {
      {{0, 0}, {1, 1}, {1, 0}, {0, 1}},          // bow tie
      {{0, 0}, {1, 0}, {2, 0}},                  // all on one line
      {{0, 0}, {1, 0}},                          // too few points
      {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}},  // an edge runs through a vertex
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_TRUE(DecomposeConvex(bad[i], kLimits).empty()) << i;
    EXPECT_TRUE(Triangulate(bad[i]).empty()) << i;
  }
}

TEST(Triangulate, CutsNMinusTwoTrianglesOfTheSameTotalArea) {
  for (const auto& polygon : {Star(5, 1, 0.4f), Reversed(Star(7, 2, 1.5f)), RegularPolygon(9, 1)}) {
    const auto triangles = Triangulate(polygon);
    ASSERT_EQ(triangles.size(), polygon.size() - 2);
    double area = 0;
    for (const auto& t : triangles) {
      // Triangles hold indices into the polygon as passed in, and Cross gives twice the signed
      // area. The reversed star shows that clockwise input still yields counter-clockwise
      // triangles.
      const double a =
          Cross(polygon[std::size_t(t[0])], polygon[std::size_t(t[1])], polygon[std::size_t(t[2])]) / 2;
      EXPECT_GT(a, 0) << "every triangle counter-clockwise";
      area += a;
    }
    EXPECT_NEAR(area, std::abs(SignedArea(polygon)), 1e-5);
  }
}

}  // namespace
}  // namespace tt
