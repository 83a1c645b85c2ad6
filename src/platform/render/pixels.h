#pragma once
// Pixel access for the RGBA pictures the drawing layer keeps (the same picture type the food atlas
// comes in): reading and writing single pixels with bounds checks, and colours as bytes.
#include <cstdint>

#include "platform/assets/rgba_image.h"
#include "platform/engine/math.h"

namespace tt {

struct RgbaPixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend constexpr bool operator==(RgbaPixel, RgbaPixel) = default;
};

inline bool IsEmpty(const RgbaImage& img) {
  return img.width <= 0 || img.height <= 0;
}
inline bool Contains(const RgbaImage& img, int x, int y) {
  return x >= 0 && y >= 0 && x < img.width && y < img.height;
}
// Out-of-range reads give a transparent pixel, and out-of-range writes are ignored.
RgbaPixel PixelAt(const RgbaImage& img, int x, int y);
void SetPixel(RgbaImage& img, int x, int y, RgbaPixel p);
RgbaImage FilledImage(int width, int height, RgbaPixel fill);

// A colour (0..1 per channel, clamped) as bytes.
RgbaPixel ToPixel(Color c);

}  // namespace tt
