/*
 * Pictures are stored uncompressed: a 16-byte header with an 8-byte mark, then width and height as
 * 32-bit little-endian numbers, followed by the pixel bytes. Writer and parser enforce the same
 * side limits and exact pixel count, so what one writes the other accepts. The file reader only
 * loads the bytes and leaves every format check to the parser, which also works on bytes from
 * elsewhere.
 */
#include "platform/assets/rgba_image.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/files/output_file.h"

namespace tt {

namespace {

constexpr std::array<char, 8> kMagic = {'T', 'T', 'R', 'G', 'B', 'A', '0', '1'};
constexpr std::size_t kHeaderSize = 16;

// Shifting instead of copying memory gives the same file on any byte order: 300 is stored as 44,
// 1, 0, 0.
void PutLittleEndian(std::uint8_t* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out[i] = std::uint8_t(v >> (8 * i));
}

// Each byte is widened to unsigned before the shift, since a plain int could overflow when the top
// byte moves up by 24.
std::uint32_t GetLittleEndian(const std::uint8_t* in) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v |= std::uint32_t(in[i]) << (8 * i);
  return v;
}

}  // namespace

bool WriteRgbaImage(const std::filesystem::path& path, const RgbaImage& image, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = path.string() + ": " + why;
    return false;
  };
  // Refused before anything is written, because a header that disagrees with the pixel count would
  // make a file the parser rejects.
  if (image.width <= 0 || image.height <= 0 || image.width > kMaxRgbaImageSide ||
      image.height > kMaxRgbaImageSide ||
      image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
    return fail("image size does not match its pixels");
  std::array<std::uint8_t, kHeaderSize> header{};
  std::memcpy(header.data(), kMagic.data(), kMagic.size());
  PutLittleEndian(header.data() + 8, std::uint32_t(image.width));
  PutLittleEndian(header.data() + 12, std::uint32_t(image.height));
  std::string bytes(reinterpret_cast<const char*>(header.data()), header.size());
  bytes.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
  // Written beside the target and renamed over it, so a failed write never leaves a truncated file.
  if (std::optional<std::string> why = WriteOutputFile(path, bytes, FileAccess::kShared)) {
    if (error) *error = *why;  // names the path already
    return false;
  }
  return true;
}

std::optional<RgbaImage> ParseRgbaImage(std::string_view bytes, const std::string& name, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<RgbaImage> {
    if (error) *error = name + ": " + why;
    return std::nullopt;
  };
  // Must come first: the comparison and both number reads below rely on 16 bytes being there.
  if (bytes.size() < kHeaderSize) return fail("too short for an image header");
  const auto* header = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (std::memcmp(header, kMagic.data(), kMagic.size()) != 0) return fail("not a raw RGBA image");
  const std::uint32_t w = GetLittleEndian(header + 8), h = GetLittleEndian(header + 12);
  // Bounding the unsigned values here makes the later casts to int lossless and keeps a corrupt
  // header from causing a huge allocation.
  if (w == 0 || h == 0 || w > kMaxRgbaImageSide || h > kMaxRgbaImageSide)
    return fail("impossible image size");
  // A 2 x 3 picture needs 24 pixel bytes, so its file must be exactly 40 bytes long.
  const std::size_t expected = std::size_t(w) * std::size_t(h) * 4, pixelBytes = bytes.size() - kHeaderSize;
  if (pixelBytes < expected) return fail("pixels cut short");
  if (pixelBytes > expected) return fail("extra bytes after the pixels");
  RgbaImage image(static_cast<int>(w), static_cast<int>(h));
  // Both length tests have passed, so the source holds exactly as many bytes as the new image.
  std::memcpy(image.pixels.data(), header + kHeaderSize, image.pixels.size());
  return image;
}

std::optional<RgbaImage> ReadRgbaImage(const std::filesystem::path& path, std::string* error) {
  // Binary mode matters where text mode would translate line endings and so alter pixel bytes.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path.string() + ": cannot open";
    return std::nullopt;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ParseRgbaImage(bytes, path.string(), error);
}

}  // namespace tt
