// The game's PNG files (the food atlas, screenshots, the icon): compressed through libpng, every pixel
// round-trips exactly, and damaged files or impossible pictures are refused with a reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/png_picture.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// A bit-at-a-time CRC-32, to make a damaged header's checksum good again.
std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is mixed in only when the bit shifted out is 1.
    for (int k = 0; k < 8; ++k)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

class AtlasFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time from writing to each
    // other's file.
    path_ = fs::temp_directory_path() / ("tt_atlas_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  // Removing a file that does not exist is no error, so tests that leave nothing behind pass
  // through here too.
  void TearDown() override { fs::remove(path_); }
  void WriteBytes(const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before anything reads the file.
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::vector<std::uint8_t> ReadBytes() {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path path_;
};

TEST_F(AtlasFile, RoundTripsEveryPixelAndAlphaExactlyAndCompresses) {
  // Soft edges (every alpha value) over flat areas, as the food pictures have.
  RgbaImage image(256, 64);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* p = image.At(x, y);
      p[0] = std::uint8_t(x);
      p[1] = std::uint8_t(y < 32 ? 200 : 17);
      p[2] = std::uint8_t(255 - x);
      // With a width of 256 each row runs through all alpha values, including 0. The colour under
      // a fully transparent pixel must come back unchanged as well.
      p[3] = std::uint8_t((x + y) % 256);
    }
  std::string error;
  ASSERT_TRUE(WritePngPicture(path_, image, &error)) << error;
  // The pixels take 256 x 64 x 4 = 65536 bytes, so the file must stay below 32768.
  EXPECT_LT(fs::file_size(path_), image.pixels.size() / 2);
  const auto back = ReadPngPicture(path_, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 256);
  EXPECT_EQ(back->height, 64);
  EXPECT_EQ(back->pixels, image.pixels);
}

TEST_F(AtlasFile, DamagedFilesAreRefused) {
  RgbaImage image(40, 40);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = std::uint8_t(i * 7);
  std::string error;
  ASSERT_TRUE(WritePngPicture(path_, image, &error)) << error;
  const std::vector<std::uint8_t> good = ReadBytes();
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string expected;
  };
  // Works on a copy, so each case has its own single damage and the good bytes stay intact.
  auto with = [&](std::size_t at, std::uint8_t value) {
    auto b = good;
    b[at] = value;
    return b;
  };
  // A header that declares 20480 pixels across, with its checksum made good again.
  auto tooWide = [&] {
    auto b = good;
    // The width is stored in bytes 16 to 19, high byte first: 0x50 in the third is 80 x 256 =
    // 20480.
    b[16] = 0, b[17] = 0, b[18] = 0x50, b[19] = 0;
    // The checksum covers the chunk's 4 type bytes and 13 data bytes, starting at 12, and is
    // stored high byte first at 29. Left stale, it could get the file refused for its checksum
    // before its size is looked at.
    const std::uint32_t crc = Crc32(b.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
      b[29 + std::size_t(i)] = std::uint8_t(crc >> (24 - 8 * i));
    return b;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "not a PNG"},
      {"wrong signature", with(1, 'X'), "not a PNG"},
      {"too wide", tooWide(), "impossible image size"},
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2), "cut short"},
  };
  for (const auto& c : cases) {
    WriteBytes(c.bytes);
    EXPECT_FALSE(ReadPngPicture(path_, &error)) << c.name;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    // Each reason must fit on a single line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line";
  }
  // With the file gone, the reader must report that it could not open it, which is a different
  // reason from an empty file.
  fs::remove(path_);
  EXPECT_FALSE(ReadPngPicture(path_, &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(AtlasFile, EverySizeRoundTripsFromOnePixelToSeveralDataChunks) {
  // The sizes run from 4 bytes of pixels to 700 x 400 x 4 = 1120000.
  for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {200, 90}, {700, 400}}) {
    RgbaImage image(w, h);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
      image.pixels[i] = std::uint8_t((i * 7919) >> 3);
    std::string error;
    ASSERT_TRUE(WritePngPicture(path_, image, &error)) << error;
    const auto back = ReadPngPicture(path_, &error);
    ASSERT_TRUE(back) << w << "x" << h << ": " << error;
    EXPECT_EQ(back->width, w);
    EXPECT_EQ(back->height, h);
    EXPECT_EQ(back->pixels, image.pixels) << w << "x" << h;
  }
}

// What a screenshot holds (a sky, a few flat shapes, soft edges) is a small file: an uncompressed one of
// 540 x 960 is over 2 MB.
TEST_F(AtlasFile, AScreenshotSizedFrameIsCompressed) {
  RgbaImage frame(540, 960);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      std::uint8_t* p = frame.At(x, y);
      // A flat block of 339 by 39 pixels, since the comparisons leave out the limits themselves.
      const bool platform = y > 700 && y < 740 && x > 100 && x < 440;
      // The sky brightens by one step every 16 rows, from 150 to 209 at the last row, so the byte
      // never wraps.
      p[0] = platform ? 96 : std::uint8_t(150 + y / 16);
      p[1] = platform ? 78 : 206;
      p[2] = platform ? 64 : 180;
      p[3] = 255;
    }
  std::string error;
  ASSERT_TRUE(WritePngPicture(path_, frame, &error)) << error;
  // The pixels take 2073600 bytes, so the file must stay below 41472.
  EXPECT_LT(fs::file_size(path_), frame.pixels.size() / 50);
  const auto back = ReadPngPicture(path_, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->pixels, frame.pixels);
}

TEST_F(AtlasFile, RefusesToWriteWhatCannotBeAPictureAndLeavesNoFile) {
  RgbaImage cut(2, 2);
  // One byte short: a 2 x 2 picture needs 16 and now has 15.
  cut.pixels.pop_back();
  struct Case {
    const char* name;
    fs::path path;
    RgbaImage image;
    const char* expected;
  };
  const Case cases[] = {
      {"size and pixels disagree", path_, cut, "does not match"},
      {"no picture", path_, RgbaImage(), "does not match"},
      {"missing folder", path_.parent_path() / "tt_no_such_folder" / "x.png", RgbaImage(1, 1), "x.png"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a reason left from the case before cannot satisfy the
    // checks.
    std::string error;
    EXPECT_FALSE(WritePngPicture(c.path, c.image, &error)) << c.name;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.path.filename().string()), std::string::npos) << c.name << ": names the file";
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line";
    // A refused write must not leave an empty or partial file behind, whether the picture or the
    // folder was at fault.
    EXPECT_FALSE(fs::exists(c.path)) << c.name;
  }
}

}  // namespace
}  // namespace tt
