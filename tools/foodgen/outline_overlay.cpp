/*
 * Paints traced polygons over an opaque copy of the atlas by mapping picture units to pixels and
 * plotting closely spaced points along each edge.
 */
#include "outline_overlay.h"

#include <algorithm>
#include <cmath>

namespace tt::foodgen {

namespace {

void Plot(RgbaImage& image, int x, int y, std::array<std::uint8_t, 3> colour) {
  // Clipping is needed because a point at x = 0.5 maps to rect.x + rect.w, one past the rectangle
  // and possibly past the image.
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  std::uint8_t* p = image.At(x, y);
  p[0] = colour[0], p[1] = colour[1], p[2] = colour[2], p[3] = 255;
}

void Line(RgbaImage& image, double x0, double y0, double x1, double y1, std::array<std::uint8_t, 3> colour) {
  // The extra step keeps the divisor above zero for a zero-length edge and the spacing under a
  // pixel: a span of 10 takes 11 steps.
  const int steps = int(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    Plot(image, int(std::floor(x0 + (x1 - x0) * t)), int(std::floor(y0 + (y1 - y0) * t)), colour);
  }
}

}  // namespace

RgbaImage OverCheckerboard(const RgbaImage& atlas) {
  RgbaImage out(atlas.width, atlas.height);
  for (int y = 0; y < atlas.height; ++y)
    for (int x = 0; x < atlas.width; ++x) {
      const double back = ((x / 8 + y / 8) % 2) ? 200 : 150;
      const std::uint8_t* s = atlas.At(x, y);
      std::uint8_t* d = out.At(x, y);
      const double a = s[3] / 255.0;
      for (int c = 0; c < 3; ++c)
        d[c] = std::uint8_t(std::lround(s[c] * a + back * (1 - a)));
      d[3] = 255;
    }
  return out;
}

void DrawPolygon(RgbaImage& image, const PictureRect& rect, std::span<const Vec2> ring,
                 std::array<std::uint8_t, 3> colour) {
  auto px = [&](Vec2 p) { return rect.x + (p.x + 0.5) * rect.w; };
  // Picture y points up and image y down, so y = 0.5 lands on the rectangle's top row.
  auto py = [&](Vec2 p) { return rect.y + (0.5 - p.y) * rect.h; };
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // The modulo joins the last point back to the first.
    const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
    Line(image, px(a), py(a), px(b), py(b), colour);
  }
}

}  // namespace tt::foodgen
