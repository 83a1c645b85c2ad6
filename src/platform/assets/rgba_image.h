#pragma once
// An 8-bit RGBA picture in memory, and the raw file the food atlas is kept in: the magic "TTRGBA01",
// width and height as 32-bit little-endian numbers, then width*height*4 bytes, rows from the top,
// alpha not premultiplied.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// The largest side a raw image file may declare; anything bigger is taken as a corrupt header.
inline constexpr int kMaxRgbaImageSide = 16384;

bool WriteRgbaImage(const std::filesystem::path& path, const RgbaImage& image, std::string* error);
std::optional<RgbaImage> ReadRgbaImage(const std::filesystem::path& path, std::string* error);
// The same from the file's bytes; `name` starts the error line.
std::optional<RgbaImage> ParseRgbaImage(std::string_view bytes, const std::string& name, std::string* error);

}  // namespace tt
