#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/assets/alpha_outline.h"
#include "platform/assets/food_shape.h"
#include "platform/assets/polygon.h"
#include "support/convex_piece_checks.h"

namespace tt {
namespace {

// A mask drawn as text: '#' is solid.
struct Mask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> solid;
};

Mask FromRows(const std::vector<std::string>& rows) {
  Mask m{int(rows[0].size()), int(rows.size()), {}};
  for (const auto& row : rows)
    for (char c : row)
      m.solid.push_back(c == '#');
  return m;
}

int Count(const Mask& m) {
  return int(std::count(m.solid.begin(), m.solid.end(), 1));
}

struct TraceCase {
  std::string name;
  std::vector<std::string> rows;
  double area;  // of the traced ring, in pixels
  std::size_t corners;
};

TEST(TraceLargestBlob, TracesTheFilledOuterBoundaryOfTheBiggestBlob) {
  const std::vector<TraceCase> cases = {
      {"single pixel", {"...", ".#.", "..."}, 1, 4},
      {"rectangle touching the picture edge", {"###.", "###.", "...."}, 6, 4},
      {"L shape", {"#..", "#..", "###"}, 5, 6},
      // The hole is filled: physics has no use for the inside of a doughnut.
      {"ring", {"#####", "#...#", "#...#", "#####"}, 20, 4},
      // The lone pixel at the right is another blob and smaller.
      {"two blobs", {"##...", "##..#", "##..."}, 6, 4},
      // Diagonal neighbours are separate blobs; the first of equal size wins, traced alone.
      {"diagonal pair", {"#.", ".#"}, 1, 4},
      // A notch pinched to a corner: its two cells are filled so the boundary never touches itself.
      {"pinched notch", {"##.", "#.#", "###"}, 9, 4},
  };
  for (const auto& c : cases) {
    const Mask m = FromRows(c.rows);
    const auto ring = TraceLargestBlob(m.solid, m.width, m.height);
    ASSERT_FALSE(ring.empty()) << c.name;
    EXPECT_TRUE(IsSimple(ring)) << c.name;
    EXPECT_DOUBLE_EQ(std::abs(SignedArea(ring)), c.area) << c.name;
    EXPECT_EQ(ring.size(), c.corners) << c.name;
    for (Vec2 p : ring) {
      EXPECT_TRUE(p.x >= 0 && p.x <= m.width && p.y >= 0 && p.y <= m.height) << c.name;
    }
  }
}

TEST(TraceLargestBlob, CornersAreInPictureCoordinates) {
  const Mask m = FromRows({"....", "..##", "..##"});
  const auto ring = TraceLargestBlob(m.solid, m.width, m.height);
  std::vector<Vec2> sorted = ring;
  auto less = [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
  std::sort(sorted.begin(), sorted.end(), less);
  EXPECT_EQ(sorted, (std::vector<Vec2>{{2, 1}, {2, 3}, {4, 1}, {4, 3}}));
}

TEST(TraceLargestBlob, EmptyOrMismatchedMasksGiveNothing) {
  EXPECT_TRUE(TraceLargestBlob(std::vector<std::uint8_t>(12, 0), 4, 3).empty());
  EXPECT_TRUE(TraceLargestBlob(std::vector<std::uint8_t>(5, 1), 4, 3).empty());
  EXPECT_TRUE(TraceLargestBlob({}, 0, 0).empty());
}

TEST(TraceLargestBlob, RandomMasksAlwaysGiveASimpleRingAroundTheLargestBlob) {
  std::mt19937 random(12345);
  for (int round = 0; round < 200; ++round) {
    const int w = 4 + round % 13, h = 3 + round % 11;
    Mask m{w, h, std::vector<std::uint8_t>(std::size_t(w * h))};
    std::bernoulli_distribution solid(0.3 + 0.4 * (round % 5) / 4.0);
    for (auto& cell : m.solid)
      cell = solid(random);
    const auto ring = TraceLargestBlob(m.solid, w, h);
    if (Count(m) == 0) {
      EXPECT_TRUE(ring.empty());
      continue;
    }
    ASSERT_TRUE(IsSimple(ring)) << "round " << round;
    // Filling holes and pinches only adds cells, and the ring stays inside the picture.
    const double area = std::abs(SignedArea(ring));
    EXPECT_GE(area, 1);
    EXPECT_LE(area, w * h);
    for (Vec2 p : ring)
      ASSERT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h) << "round " << round;
    // Every corner is a pixel corner.
    for (Vec2 p : ring)
      ASSERT_TRUE(p.x == std::floor(p.x) && p.y == std::floor(p.y));
  }
}

// A picture whose alpha is `alpha` where `inside` holds and 0 elsewhere.
template <typename Inside>
std::vector<std::uint8_t> Picture(int size, std::uint8_t alpha, Inside inside) {
  std::vector<std::uint8_t> rgba(std::size_t(size * size * 4), 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (inside(x, y)) {
        std::uint8_t* p = &rgba[std::size_t((y * size + x) * 4)];
        p[0] = 200, p[1] = 100, p[2] = 50, p[3] = alpha;
      }
  return rgba;
}

TEST(TraceFoodShape, OutlineIsInPictureUnitsWithYUp) {
  // An L filling the left column and the bottom row of a 4x4 grid of 25-pixel squares.
  const int size = 100;
  const auto rgba = Picture(size, 255, [](int x, int y) { return x < 25 || y >= 75; });
  std::string error;
  const auto shape = TraceFoodShape(rgba.data(), size, size, FoodShapeOptions{}, &error);
  ASSERT_TRUE(shape) << error;
  EXPECT_TRUE(IsSimple(shape->outline));
  EXPECT_GT(SignedArea(shape->outline), 0) << "counter-clockwise";
  EXPECT_NEAR(SignedArea(shape->outline), 7.0 / 16, 1e-3);
  // The bottom row of the picture is at y = -0.5, its left column at x = -0.5.
  EXPECT_TRUE(PointInPolygon({0.4f, -0.4f}, shape->outline));
  EXPECT_FALSE(PointInPolygon({0.4f, 0.4f}, shape->outline));
  EXPECT_TRUE(PointInPolygon({-0.4f, 0.4f}, shape->outline));
  double area = 0;
  for (const auto& piece : shape->pieces) {
    std::string why;
    EXPECT_TRUE(IsValidConvexPiece(piece, FoodShapeOptions{}.pieces, &why)) << why;
    testing::ExpectPhysicsAccepts(piece, 0.5f, "L piece");
    area += SignedArea(piece);
  }
  EXPECT_NEAR(area, SignedArea(shape->outline), 1e-4);
  for (Vec2 p : shape->outline) {
    EXPECT_EQ(double(p.x), double(float(ShortDecimal(p.x)))) << "points survive a short decimal";
    EXPECT_EQ(double(p.y), double(float(ShortDecimal(p.y))));
  }
}

TEST(TraceFoodShape, RoundPictureBecomesARoundOutline) {
  const int size = 124;
  const auto rgba =
      Picture(size, 255, [](int x, int y) { return std::hypot(x + 0.5 - 62, y + 0.5 - 62) < 60; });
  std::string error;
  const FoodShapeOptions options;
  const auto shape = TraceFoodShape(rgba.data(), size, size, options, &error);
  ASSERT_TRUE(shape) << error;
  const double radius = 60.0 / size;
  EXPECT_NEAR(SignedArea(shape->outline), std::numbers::pi * radius * radius, 0.02);
  for (Vec2 p : shape->outline)
    EXPECT_NEAR(std::hypot(p.x, p.y), radius, options.simplifyTolerance + 0.01);
  EXPECT_GE(shape->pieces.size(), 2u) << "a round outline has more corners than one piece may have";
  EXPECT_LT(testing::CoverageMismatch(shape->outline, shape->pieces), 0.01);
}

TEST(TraceFoodShape, FaintPixelsAndEmptyPicturesAreNotSolid) {
  const int size = 32;
  std::string error;
  const auto faint = Picture(size, 127, [](int, int) { return true; });
  EXPECT_FALSE(TraceFoodShape(faint.data(), size, size, FoodShapeOptions{}, &error));
  EXPECT_EQ(error, "picture has no opaque pixels");
  EXPECT_FALSE(TraceFoodShape(nullptr, size, size, FoodShapeOptions{}, &error));
  const auto half = Picture(size, 128, [](int x, int) { return x < 16; });
  EXPECT_TRUE(TraceFoodShape(half.data(), size, size, FoodShapeOptions{}, &error)) << error;
}

}  // namespace
}  // namespace tt
