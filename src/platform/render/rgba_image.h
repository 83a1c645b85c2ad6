#pragma once
// A picture in memory: 8-bit red, green, blue and alpha per pixel, rows from the top, not premultiplied.
#include <cstdint>
#include <vector>

#include "platform/engine/math.h"

namespace tt {

struct RgbaPixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend constexpr bool operator==(RgbaPixel, RgbaPixel) = default;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

  RgbaImage() = default;
  RgbaImage(int w, int h, RgbaPixel fill = {});

  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Out-of-range reads give a transparent pixel and writes are ignored.
  RgbaPixel At(int x, int y) const;
  void Set(int x, int y, RgbaPixel p);
};

RgbaPixel ToPixel(Color c);

}  // namespace tt
