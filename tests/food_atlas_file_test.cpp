/*
 * Writes small RGBA images to a temporary file and reads them back, checking the byte layout, the
 * round trip and the error given for each kind of damage. The fixture gives every test its own
 * path and raw byte access, so a test can inspect or corrupt what the image writer produced before
 * the reader sees it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/rgba_image.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

class AtlasFile : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests that run at the same time from sharing a file.
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("tt_atlas_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  // Removing a file that does not exist is no error, so tests that end without one pass through
  // here too.
  void TearDown() override { fs::remove(path_); }
  void WriteBytes(const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before a reader opens it.
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::vector<std::uint8_t> ReadBytes() {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path path_;
};

TEST_F(AtlasFile, RoundTripsPixelsAndSize) {
  RgbaImage image(3, 2);
  // The 24 bytes run 1, 12, 23 up to 254, all different, so a swapped channel, row or pixel would
  // show.
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = std::uint8_t(i * 11 + 1);
  std::string error;
  ASSERT_TRUE(WriteRgbaImage(path_, image, &error)) << error;
  const auto bytes = ReadBytes();
  // The header takes 16 bytes (8 of magic, 4 each for width and height), then come 3 * 2 pixels of
  // 4 bytes.
  ASSERT_EQ(bytes.size(), 16u + 24u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "TTRGBA01");
  EXPECT_EQ(bytes[8], 3);   // width, little-endian
  EXPECT_EQ(bytes[12], 2);  // height
  const auto back = ReadRgbaImage(path_, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, image.pixels);
}

TEST_F(AtlasFile, DamagedFilesAreRefused) {
  RgbaImage image(2, 2);
  std::string error;
  ASSERT_TRUE(WriteRgbaImage(path_, image, &error)) << error;
  const std::vector<std::uint8_t> good = ReadBytes();
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string expected;
  };
  // Each call changes one byte of a fresh copy, so a case carries a single fault. Offset 15 is the
  // high byte of the height, which turns 2 into 0x7F000002.
  auto with = [&](std::size_t at, std::uint8_t value) {
    auto b = good;
    b[at] = value;
    return b;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "too short"},
      {"wrong magic", with(0, 'X'), "not a raw RGBA image"},
      {"zero width", with(8, 0), "impossible image size"},
      {"huge height", with(15, 0x7F), "impossible image size"},
      {"pixels cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1), "cut short"},
      {"extra bytes",
       [&] {
         auto b = good;
         b.push_back(0);
         return b;
       }(),
       "extra bytes"},
  };
  for (const auto& c : cases) {
    WriteBytes(c.bytes);
    EXPECT_FALSE(ReadRgbaImage(path_, &error)) << c.name;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
  }
  fs::remove(path_);
  EXPECT_FALSE(ReadRgbaImage(path_, &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(AtlasFile, RefusesToWriteAnImageWhoseSizeDoesNotMatch) {
  // A 2 by 2 image needs 16 bytes and is left with 15; the refusal must also leave no file behind.
  RgbaImage image(2, 2);
  image.pixels.pop_back();
  std::string error;
  EXPECT_FALSE(WriteRgbaImage(path_, image, &error));
  EXPECT_FALSE(fs::exists(path_));
}

}  // namespace
}  // namespace tt
