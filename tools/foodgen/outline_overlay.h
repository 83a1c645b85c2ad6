#pragma once
// Draws food outlines and convex pieces over the atlas, for people to check the tracing by eye.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/assets/rgba_image.h"
#include "platform/engine/math.h"

namespace tt::foodgen {

struct PictureRect {
  int x, y, w, h;
};

// The atlas over a grey checkerboard, opaque, so that transparent areas show.
RgbaImage OverCheckerboard(const RgbaImage& atlas);

// Draws a closed polygon given in picture units (-0.5..0.5, y up) into `rect` of `image`.
void DrawPolygon(RgbaImage& image, const PictureRect& rect, std::span<const Vec2> ring,
                 std::array<std::uint8_t, 3> colour);

}  // namespace tt::foodgen
