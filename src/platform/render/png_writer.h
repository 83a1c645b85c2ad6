#pragma once
// Writes 8-bit RGBA pictures as PNG files without any library: the image data goes into stored
// (uncompressed) deflate blocks, so files are large but always readable. Used for screenshots and
// for looking at generated pictures.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace tt {

// `rgba` holds width*height*4 bytes, rows from the top, alpha not premultiplied. On failure returns
// false with a one-line reason in `error` (if given) and leaves no partial file behind.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba,
              std::string* error);

// The checksums PNG uses, exposed for tests and for readers.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace tt
