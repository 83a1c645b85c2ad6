#pragma once
// Turns a food picture into its physics outline: the alpha is thresholded, the largest blob traced,
// simplified into a simple counter-clockwise polygon and split into convex pieces.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/convex_decomposition.h"
#include "platform/engine/math.h"

namespace tt {

// All lengths are in picture units: the picture spans -0.5..0.5 on both axes, y up.
struct FoodShapeOptions {
  std::uint8_t alphaThreshold = 128;
  double simplifyTolerance = 0.015;
  // Chosen so that a food a few tenths of a world unit across still has its piece vertices about
  // 0.01 units apart and no pieces too small for the physics engine.
  ConvexPieceLimits pieces{.maxVertices = 8,
                           .minVertexDistance = 0.03,
                           .minArea = 0.002,
                           .minWidth = 0.01,
                           .collinearTolerance = 0.002};
};

struct FoodShape {
  std::vector<Vec2> outline;
  std::vector<std::vector<Vec2>> pieces;
};

// Outline points are rounded to 1/kFoodShapeSteps, so that they can be written as short decimals
// (ShortDecimal) and read back as the very same floats.
inline constexpr double kFoodShapeSteps = 10000;
double ShortDecimal(float v);

// Maps a pixel corner of a width x height picture (y down) to picture units (y up).
Vec2 PictureToUnits(Vec2 pixel, int width, int height);

// `rgba` is width*height*4 bytes, rows from the top. Fails with a reason when the picture has no
// opaque blob or its outline cannot be made into valid pieces.
std::optional<FoodShape> TraceFoodShape(const std::uint8_t* rgba, int width, int height,
                                        const FoodShapeOptions& options, std::string* error);

}  // namespace tt
