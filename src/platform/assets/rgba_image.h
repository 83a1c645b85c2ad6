#pragma once
// An 8-bit RGBA picture in memory: width*height*4 bytes, rows from the top, alpha not premultiplied.
// On disk the food atlas is a PNG (png_picture.h).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tt {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h) * 4, 0) {}
  std::uint8_t* At(int x, int y) {
    return &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  }
  const std::uint8_t* At(int x, int y) const {
    return &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
  }
};

// The largest side a picture file may declare; anything bigger is taken as a corrupt header.
inline constexpr int kMaxRgbaImageSide = 16384;

}  // namespace tt
