/*
 * Checks WritePng by reading its files back with a small decoder kept apart from the writer's own
 * code. The bytes go from ReadFile to ReadChunks, the IDAT data is joined and passed to
 * InflateStored, and the result is compared with the source pixels row by row. The decoder accepts
 * stored deflate blocks only, so a writer that really compressed would fail here. Refused input
 * and the two checksum functions are tested separately.
 */
#include "platform/render/png_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tt {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A bit-at-a-time CRC-32, written independently of the writer's table-driven one.
std::uint32_t SlowCrc(const Bytes& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::uint8_t b : bytes) {
    crc ^= b;
    // The low bit picks the mask: 0u - 1 is all ones and applies the polynomial, 0u - 0 is zero
    // and leaves a plain shift.
    for (int k = 0; k < 8; ++k)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

std::uint32_t BigEndian(const Bytes& b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
         b[at + 3];
}

struct Chunk {
  std::string type;
  Bytes data;
};

// Splits a PNG file into chunks, checking the signature and every chunk's CRC on the way.
std::vector<Chunk> ReadChunks(const Bytes& file) {
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(file.size() >= 8 && Bytes(file.begin(), file.begin() + 8) == signature);
  std::vector<Chunk> chunks;
  // A chunk is 4 bytes of length, 4 of type, the data and 4 of CRC, hence 12 bytes besides the
  // data. An empty IEND is exactly 12.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = BigEndian(file, at);
    EXPECT_LE(at + 12 + length, file.size());
    // EXPECT_LE records a failure but carries on, so this break is what keeps a bad length from
    // reading past the end.
    if (at + 12 + length > file.size()) break;
    // The CRC covers type and data but not the length field, so the span starts at at + 4.
    const Bytes typed(file.begin() + std::ptrdiff_t(at + 4), file.begin() + std::ptrdiff_t(at + 8 + length));
    EXPECT_EQ(BigEndian(file, at + 8 + length), SlowCrc(typed)) << "chunk " << chunks.size();
    chunks.push_back({std::string(typed.begin(), typed.begin() + 4), Bytes(typed.begin() + 4, typed.end())});
    at += 12 + length;
  }
  return chunks;
}

// Inflates a zlib stream made only of stored blocks, checking its header, block lengths and Adler-32.
Bytes InflateStored(const Bytes& z) {
  Bytes out;
  EXPECT_GE(z.size(), 6u);
  if (z.size() < 6) return out;
  EXPECT_EQ(z[0] & 0x0F, 8) << "deflate";
  EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0) << "header check bits";
  EXPECT_EQ(z[1] & 0x20, 0) << "no preset dictionary";
  std::size_t at = 2;
  for (bool final = false; !final;) {
    EXPECT_LE(at + 5, z.size());
    if (at + 5 > z.size()) return out;
    final = z[at] & 1;
    EXPECT_EQ(z[at] >> 1, 0) << "stored block";
    // Both lengths are little-endian, unlike PNG's own numbers, and nlen is the bitwise complement
    // of len: a full block of 65535 bytes reads FF FF 00 00.
    const unsigned len = z[at + 1] | z[at + 2] << 8, nlen = z[at + 3] | z[at + 4] << 8;
    EXPECT_EQ(len ^ 0xFFFF, nlen);
    at += 5;
    EXPECT_LE(at + len, z.size());
    if (at + len > z.size()) return out;
    out.insert(out.end(), z.begin() + std::ptrdiff_t(at), z.begin() + std::ptrdiff_t(at + len));
    at += len;
  }
  EXPECT_EQ(at + 4, z.size()) << "Adler-32 ends the stream";
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : out)
    a = (a + v) % 65521, b = (b + a) % 65521;
  EXPECT_EQ(BigEndian(z, at), b << 16 | a);
  return out;
}

class PngFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests running at the same time from sharing a file.
    path_ = fs::temp_directory_path() /
            ("tt_png_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
  }
  // Removing a file that does not exist is no error, so this also suits the test in which no file
  // is written.
  void TearDown() override { fs::remove(path_); }
  Bytes ReadFile() {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path path_;
};

TEST_F(PngFile, HoldsTheExactPixelsInValidChunks) {
  struct Size {
    int w, h;
  };
  // One pixel; odd sizes; more than one stored block (65535 bytes); more than one IDAT chunk (1 MiB).
  for (Size size : {Size{1, 1}, Size{3, 2}, Size{200, 90}, Size{700, 400}}) {
    Bytes rgba(std::size_t(size.w) * std::size_t(size.h) * 4);
    // Neighbouring bytes differ (0, 221, 187 to begin with), so swapped channels or shifted pixels
    // show up.
    for (std::size_t i = 0; i < rgba.size(); ++i)
      rgba[i] = std::uint8_t((i * 7919) >> 3);
    std::string error;
    ASSERT_TRUE(WritePng(path_, size.w, size.h, rgba.data(), &error)) << error;
    const auto chunks = ReadChunks(ReadFile());
    ASSERT_GE(chunks.size(), 3u);
    ASSERT_EQ(chunks.front().type, "IHDR");
    const Bytes& ihdr = chunks.front().data;
    ASSERT_EQ(ihdr.size(), 13u);
    EXPECT_EQ(BigEndian(ihdr, 0), std::uint32_t(size.w));
    EXPECT_EQ(BigEndian(ihdr, 4), std::uint32_t(size.h));
    EXPECT_EQ(Bytes(ihdr.begin() + 8, ihdr.end()), (Bytes{8, 6, 0, 0, 0})) << "8-bit RGBA, no interlace";
    EXPECT_EQ(chunks.back().type, "IEND");
    EXPECT_TRUE(chunks.back().data.empty());
    Bytes zlib;
    // Skips IHDR and IEND. The IDAT chunks carry one continuous zlib stream, so they are joined
    // before inflating.
    for (std::size_t i = 1; i + 1 < chunks.size(); ++i) {
      ASSERT_EQ(chunks[i].type, "IDAT");
      zlib.insert(zlib.end(), chunks[i].data.begin(), chunks[i].data.end());
    }
    // Here the raw data is (700 * 4 + 1) * 400 = 1120400 bytes, above 1 MiB (1048576), so at least
    // two IDAT chunks are expected.
    if (size.w == 700) {
      EXPECT_GT(chunks.size(), 3u) << "large pictures span several IDAT chunks";
    }
    const Bytes raw = InflateStored(zlib);
    const std::size_t row = std::size_t(size.w) * 4;
    ASSERT_EQ(raw.size(), (row + 1) * std::size_t(size.h));
    for (int y = 0; y < size.h; ++y) {
      // Each raw row has a filter byte in front: at 3x2 a row is 12 bytes, so row 1 starts at raw
      // byte 13 but at pixel byte 12.
      const auto line = raw.begin() + std::ptrdiff_t(std::size_t(y) * (row + 1));
      ASSERT_EQ(*line, 0) << "filter type none";
      ASSERT_TRUE(std::equal(line + 1, line + 1 + std::ptrdiff_t(row),
                             rgba.begin() + std::ptrdiff_t(std::size_t(y) * row)))
          << size.w << "x" << size.h << " row " << y;
    }
  }
}

TEST_F(PngFile, RefusesImpossibleInputWithoutLeavingAFile) {
  const Bytes pixel = {1, 2, 3, 4};
  struct Case {
    std::string name;
    fs::path path;
    int w, h;
    const std::uint8_t* rgba;
    std::string expected;
  };
  // The pixel buffer holds only 4 bytes, so the too large case must be refused before any pixels
  // are read.
  const std::vector<Case> cases = {
      {"zero width", path_, 0, 1, pixel.data(), "size 0x1"},
      {"negative height", path_, 1, -3, pixel.data(), "size 1x-3"},
      {"no pixels", path_, 1, 1, nullptr, "no pixels"},
      {"too large", path_, 1 << 30, 1 << 30, pixel.data(), "too large"},
      {"missing folder", path_.parent_path() / "tt_no_such_folder" / "x.png", 1, 1, pixel.data(),
       "cannot create"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(WritePng(c.path, c.w, c.h, c.rgba, &error)) << c.name;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.path.filename().string()), std::string::npos) << c.name << ": names the file";
    EXPECT_FALSE(fs::exists(c.path)) << c.name;
  }
}

TEST(PngChecksums, MatchTheStandardCheckValues) {
  const std::string digits = "123456789";
  const Bytes bytes(digits.begin(), digits.end());
  EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
  // A CRC can be carried on over a second span.
  EXPECT_EQ(Crc32(std::span(bytes).subspan(4), Crc32(std::span(bytes).first(4))), 0xCBF43926u);
  const std::string wiki = "Wikipedia";
  EXPECT_EQ(Adler32(Bytes(wiki.begin(), wiki.end())), 0x11E60398u);
  // Adler-32 starts with a = 1 and b = 0, so empty input gives 1.
  EXPECT_EQ(Adler32({}), 1u);
}

}  // namespace
}  // namespace tt
