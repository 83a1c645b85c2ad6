/*
 * Two passes over the pixels: the first only judges, so a refused picture stays untouched; the
 * second rewrites colours in place.
 */
#include "platform/assets/straight_alpha.h"

#include <algorithm>
#include <cstddef>

namespace tt {

bool UnpremultiplyIfPremultiplied(RgbaImage& image) {
  bool partlyClear = false;
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const std::uint8_t a = image.pixels[i + 3];
    if (image.pixels[i] > a || image.pixels[i + 1] > a || image.pixels[i + 2] > a) return false;
    partlyClear = partlyClear || (a > 0 && a < 255);
  }
  if (!partlyClear) return false;
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const unsigned a = image.pixels[i + 3];
    if (a == 0 || a == 255) continue;
    // Adding a / 2 rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    for (std::size_t c = 0; c < 3; ++c)
      image.pixels[i + c] = std::uint8_t(std::min(255u, (image.pixels[i + c] * 255u + a / 2) / a));
  }
  return true;
}

}  // namespace tt
