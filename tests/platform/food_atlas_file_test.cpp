// The food atlas file: a compressed PNG that round-trips its pixels exactly, and damaged files refused
// with a reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/png_picture.h"
#include "platform/render/png_writer.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

class AtlasFile : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("tt_atlas_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { fs::remove(path_); }
  void WriteBytes(const std::vector<std::uint8_t>& bytes) {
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
      p[3] = std::uint8_t((x + y) % 256);
    }
  std::string error;
  ASSERT_TRUE(WritePngPicture(path_, image, &error)) << error;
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
  auto with = [&](std::size_t at, std::uint8_t value) {
    auto b = good;
    b[at] = value;
    return b;
  };
  // A header that declares 20480 pixels across, with its checksum made good again.
  auto tooWide = [&] {
    auto b = good;
    b[16] = 0, b[17] = 0, b[18] = 0x50, b[19] = 0;
    const std::uint32_t crc = Crc32(std::span<const std::uint8_t>(b.data() + 12, 17));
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
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line";
  }
  fs::remove(path_);
  EXPECT_FALSE(ReadPngPicture(path_, &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(AtlasFile, RefusesToWriteAnImageWhoseSizeDoesNotMatch) {
  RgbaImage image(2, 2);
  image.pixels.pop_back();
  std::string error;
  EXPECT_FALSE(WritePngPicture(path_, image, &error));
  EXPECT_FALSE(fs::exists(path_));
}

}  // namespace
}  // namespace tt
