/*
 * Reads, writes and fills pixels of four bytes each, in the order r, g, b, a. Single-pixel access
 * checks the bounds first, so the image's own At is reached only with coordinates inside the
 * picture.
 */
#include "platform/render/pixels.h"

#include <algorithm>
#include <cmath>

namespace tt {

RgbaPixel PixelAt(const RgbaImage& img, int x, int y) {
  if (!Contains(img, x, y)) return {};
  const std::uint8_t* p = img.At(x, y);
  return {p[0], p[1], p[2], p[3]};
}

void SetPixel(RgbaImage& img, int x, int y, RgbaPixel p) {
  if (!Contains(img, x, y)) return;
  std::uint8_t* d = img.At(x, y);
  d[0] = p.r, d[1] = p.g, d[2] = p.b, d[3] = p.a;
}

RgbaImage FilledImage(int width, int height, RgbaPixel fill) {
  RgbaImage img(std::max(width, 0), std::max(height, 0));
  for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
    img.pixels[i] = fill.r, img.pixels[i + 1] = fill.g, img.pixels[i + 2] = fill.b,
    img.pixels[i + 3] = fill.a;
  }
  return img;
}

RgbaPixel ToPixel(Color c) {
  auto byte = [](float v) {
    // NaN would pass through the clamp and has no meaningful rounding, so non-finite values become
    // 0 first; 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace tt
