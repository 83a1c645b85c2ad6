/*
 * Alpha bytes become a solid mask, the mask's largest blob a pixel ring, and that ring a polygon
 * in picture units, cut into convex pieces. Each attempt restarts from the full traced ring with
 * half the previous tolerance, and the first to pass the checks is returned. Rounding comes before
 * the checks, so the outline tested is exactly the one handed back.
 */
#include "platform/assets/food_shape.h"

#include <cmath>
#include <cstddef>

#include "platform/assets/alpha_outline.h"
#include "platform/assets/polygon.h"

namespace tt {

double ShortDecimal(float v) {
  return std::round(double(v) * kFoodShapeSteps) / kFoodShapeSteps;
}

// In a 100 x 100 picture, corner (0, 0) maps to (-0.5, 0.5) and (100, 100) to (0.5, -0.5).
Vec2 PictureToUnits(Vec2 pixel, int width, int height) {
  return {pixel.x / float(width) - 0.5f, 0.5f - pixel.y / float(height)};
}

std::optional<FoodShape> TraceFoodShape(const std::uint8_t* rgba, int width, int height,
                                        const FoodShapeOptions& options, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<FoodShape> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!rgba || width <= 0 || height <= 0) return fail("empty picture");
  std::vector<std::uint8_t> solid(std::size_t(width) * std::size_t(height));
  for (std::size_t i = 0; i < solid.size(); ++i)
    solid[i] = rgba[i * 4 + 3] >= options.alphaThreshold;
  const std::vector<Vec2> traced = TraceLargestBlob(solid, width, height);
  if (traced.empty()) return fail("picture has no opaque pixels");

  std::vector<Vec2> ring;
  ring.reserve(traced.size());
  for (Vec2 p : traced)
    ring.push_back(PictureToUnits(p, width, height));
  // Flipping y reverses a ring's winding, so orientation is settled only after the mapping.
  ring = CounterClockwise(std::move(ring));

  // A coarse simplification can cut across a narrow waist; retry finer until the outline is simple.
  const ConvexPieceLimits& limits = options.pieces;
  // The default 0.015 gives four tries: 0.015, 0.0075, 0.00375 and 0.001875. The next half equals
  // the limit and ends the loop.
  for (double tolerance = options.simplifyTolerance; tolerance > options.simplifyTolerance / 16;
       tolerance /= 2) {
    std::vector<Vec2> outline = RemoveDegenerateVertices(SimplifyRing(ring, tolerance),
                                                         limits.minVertexDistance, limits.collinearTolerance);
    for (Vec2& p : outline)
      p = {float(ShortDecimal(p.x)), float(ShortDecimal(p.y))};
    if (outline.size() < 3 || !IsSimple(outline)) continue;
    std::vector<std::vector<Vec2>> pieces = DecomposeConvex(outline, limits);
    if (pieces.empty()) continue;
    return FoodShape{std::move(outline), std::move(pieces)};
  }
  return fail("outline does not simplify into a simple polygon");
}

}  // namespace tt
