/*
 * Stores a picture as one row-by-row byte array and turns coordinates into offsets in it. At and
 * Set check the bounds before computing an offset.
 */
#include "platform/render/rgba_image.h"

#include <algorithm>
#include <cmath>

namespace tt {

RgbaImage::RgbaImage(int w, int h, RgbaPixel fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
  // The product is taken in size_t because int could overflow: 20000 x 30000 pixels need 2.4
  // billion bytes.
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = fill.r;
    pixels[i + 1] = fill.g;
    pixels[i + 2] = fill.b;
    pixels[i + 3] = fill.a;
  }
}

RgbaPixel RgbaImage::At(int x, int y) const {
  if (!Contains(x, y)) return {};
  // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void RgbaImage::Set(int x, int y, RgbaPixel p) {
  if (!Contains(x, y)) return;
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  pixels[i] = p.r;
  pixels[i + 1] = p.g;
  pixels[i + 2] = p.b;
  pixels[i + 3] = p.a;
}

RgbaPixel ToPixel(Color c) {
  auto byte = [](float v) {
    // Infinity counts as 0, not as full brightness, while a finite 1.5 clamps to 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace tt
