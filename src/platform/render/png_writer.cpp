#include "platform/render/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/files/output_file.h"

namespace tt {

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k)
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr auto kCrcTable = MakeCrcTable();

// Stored deflate blocks carry at most this many bytes each.
constexpr std::size_t kMaxStoredBlock = 65535;
// Image data is split over IDAT chunks of this size, so no chunk gets near the 2^31 limit.
constexpr std::size_t kMaxChunkData = 1 << 20;

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v >> 24));
  out.push_back(std::uint8_t(v >> 16));
  out.push_back(std::uint8_t(v >> 8));
  out.push_back(std::uint8_t(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], std::span<const std::uint8_t> data) {
  PutBigEndian(out, std::uint32_t(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc32(std::span(out).subspan(typeAt)));
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  crc = ~crc;
  for (std::uint8_t b : bytes)
    crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : bytes) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

bool WritePng(const std::filesystem::path& path, int width, int height, const std::uint8_t* rgba,
              std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path.string() + ": " + why;
    return false;
  };
  if (width <= 0 || height <= 0)
    return fail("cannot write a picture of size " + std::to_string(width) + "x" + std::to_string(height));
  if (!rgba) return fail("no pixels to write");
  const std::size_t rowBytes = std::size_t(width) * 4;
  // The filtered image must fit the 32-bit sizes PNG and our buffers use.
  if (std::size_t(height) > std::size_t(std::numeric_limits<std::int32_t>::max()) / 2 / (rowBytes + 1))
    return fail("picture too large for a PNG file");

  // Each row starts with filter type 0 (none).
  std::vector<std::uint8_t> raw;
  raw.reserve((rowBytes + 1) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const std::uint8_t* row = rgba + std::size_t(y) * rowBytes;
    raw.insert(raw.end(), row, row + rowBytes);
  }

  std::vector<std::uint8_t> zlib = {0x78, 0x01};  // deflate, 32K window, no dictionary
  for (std::size_t at = 0; at < raw.size() || at == 0; at += kMaxStoredBlock) {
    const std::size_t len = std::min(kMaxStoredBlock, raw.size() - at);
    const bool last = at + len >= raw.size();
    zlib.push_back(last ? 1 : 0);  // BFINAL, BTYPE = 00 (stored)
    zlib.push_back(std::uint8_t(len));
    zlib.push_back(std::uint8_t(len >> 8));
    zlib.push_back(std::uint8_t(~len));
    zlib.push_back(std::uint8_t(~len >> 8));
    zlib.insert(zlib.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + len));
    if (last) break;
  }
  PutBigEndian(zlib, Adler32(raw));

  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, std::uint32_t(width));
  PutBigEndian(header, std::uint32_t(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  PutChunk(file, "IHDR", header);
  for (std::size_t at = 0; at < zlib.size(); at += kMaxChunkData)
    PutChunk(file, "IDAT", std::span(zlib).subspan(at, std::min(kMaxChunkData, zlib.size() - at)));
  PutChunk(file, "IEND", {});

  // A file is written beside the target and renamed over it, so a failed write never leaves a truncated
  // picture; a device or FIFO is written in place.
  const std::string_view bytes(reinterpret_cast<const char*>(file.data()), file.size());
  if (std::optional<std::string> why = WriteOutputFile(path, bytes, FileAccess::kShared)) {
    if (error) *error = *why;  // names the path already
    return false;
  }
  return true;
}

}  // namespace tt
