// Screenshots and the start-up of drawing: the PNG files, and the one-line errors when something the
// drawing needs is missing.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/screenshot.h"
#include "support/run_binary.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// Reads four bytes, highest first: 00 00 02 1C gives 540. The caller must ensure that at + 4 is
// within the data. Bytes are widened before shifting because a byte of 0x80 or more shifted by 24
// would overflow an int.
std::uint32_t Be32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) |
         d[at + 3];
}

// The CRC-32 that PNG uses, one bit at a time, lowest bit first, starting from all ones and
// inverted at the end. The nine characters "123456789" give 0xCBF43926.
std::uint32_t Crc(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k)
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

// Reads back a PNG as this game writes it (RGB, stored zlib blocks), checking every checksum.
std::optional<RgbaImage> ReadPng(const std::string& path, std::string* why) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), {});
  const std::uint8_t sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // An unopenable file leaves d empty and ends here too. The size test must come first, or the
  // comparison would read past the end. The comma stores the reason and then returns the empty
  // result.
  if (d.size() < 8 || !std::equal(sig, sig + 8, d.begin())) return *why = "no PNG signature", std::nullopt;
  int w = 0, h = 0;
  std::vector<std::uint8_t> z;
  // A chunk is a 4-byte length, a 4-byte type, len data bytes and a 4-byte CRC, so 12 bytes is the
  // smallest one and the data begins at at + 8.
  for (std::size_t at = 8; at + 12 <= d.size();) {
    const std::uint32_t len = Be32(d, at);
    const std::string type(d.begin() + at + 4, d.begin() + at + 8);
    if (at + 12 + len > d.size()) return *why = "chunk runs past the end", std::nullopt;
    // The CRC covers the type and the data but not the length, hence the start at at + 4 and the
    // len + 4 bytes.
    if (Crc(d.data() + at + 4, len + 4) != Be32(d, at + 8 + len))
      return *why = "bad CRC in " + type, std::nullopt;
    if (type == "IHDR") {
      w = static_cast<int>(Be32(d, at + 8));
      h = static_cast<int>(Be32(d, at + 12));
      if (d[at + 16] != 8 || d[at + 17] != 2) return *why = "not 8-bit RGB", std::nullopt;
    }
    // The chunks' data forms one zlib stream that may be split at any byte, so it is joined before
    // any block is parsed.
    if (type == "IDAT") z.insert(z.end(), d.begin() + at + 8, d.begin() + at + 8 + len);
    at += 12 + len;
  }
  std::vector<std::uint8_t> raw;
  // Skips the two-byte zlib header.
  std::size_t p = 2;
  for (bool last = false; !last && p + 5 <= z.size();) {
    // A stored block has a flag byte whose lowest bit marks the last block, then its length and
    // the length's complement, both low byte first. A length of 0x0010 must be followed by 0xFFEF.
    last = z[p] & 1;
    const std::size_t n = z[p + 1] | (z[p + 2] << 8);
    if ((n ^ 0xFFFF) != static_cast<std::size_t>(z[p + 3] | (z[p + 4] << 8)))
      return *why = "bad block", std::nullopt;
    raw.insert(raw.end(), z.begin() + p + 5, z.begin() + p + 5 + n);
    p += 5 + n;
  }
  // Adler-32 over the unpacked bytes: a is their running sum plus 1, b the sum of the a values.
  // The stream ends with b in the high half and a in the low half, right where p stopped.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw)
    a = (a + byte) % 65521, b = (b + a) % 65521;
  if (p + 4 > z.size() || Be32(z, p) != ((b << 16) | a)) return *why = "bad Adler checksum", std::nullopt;
  // Each row is one filter byte plus three bytes per pixel, so a 200 x 150 picture needs 150 * 601
  // = 90150 bytes.
  if (raw.size() != static_cast<std::size_t>(h) * (static_cast<std::size_t>(w) * 3 + 1))
    return *why = "wrong size", std::nullopt;
  RgbaImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The + 1 steps over the row's filter byte. At width 200, pixel (2, 1) starts at 601 + 1 + 6
      // = 608.
      const std::size_t i = static_cast<std::size_t>(y) * (static_cast<std::size_t>(w) * 3 + 1) + 1 +
                            static_cast<std::size_t>(x) * 3;
      // The file carries no alpha, so pixels come back opaque and only an opaque picture can
      // compare equal.
      img.Set(x, y, {raw[i], raw[i + 1], raw[i + 2], 255});
    }
  return img;
}

class Screenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("tt-shots-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(Screenshots, APngReadsBackPixelForPixel) {
  // Wider than one stored block (65535 bytes), so the block chaining is exercised.
  RgbaImage img(200, 150);
  // Red follows x, green y and blue both, so swapped channels, shifted rows or mirrored axes would
  // change the pixels.
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      img.Set(x, y,
              {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y),
               255});
  const std::string path = (dir / "pattern.png").string();
  std::string error;
  ASSERT_TRUE(WritePng(path, img, &error)) << error;
  std::string why;
  const auto back = ReadPng(path, &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->width, 200);
  EXPECT_EQ(back->height, 150);
  EXPECT_EQ(back->pixels, img.pixels);

  // The folder does not exist, so writing must fail, and the error must name the path.
  EXPECT_FALSE(WritePng((dir / "missing-folder" / "x.png").string(), img, &error));
  EXPECT_NE(error.find("missing-folder"), std::string::npos) << error;
}

TEST_F(Screenshots, HeadlessRunsWriteTheFramesAskedFor) {
  const std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
  // Each --at belongs to the --screenshot before it. The later time is asked for first, so the
  // order of the arguments need not be the order of the frames.
  const auto r = testing::RunTottertop("--headless --scene 1 --seconds 1 --screenshot " + a +
                                       " --at 0.5 --screenshot " + b + " --at 0");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const std::string& p : {a, b}) {
    std::string why;
    const auto img = ReadPng(p, &why);
    ASSERT_TRUE(img) << p << ": " << why;
    EXPECT_EQ(img->width, 540);
    EXPECT_EQ(img->height, 960);
  }
  // A time the run never reaches writes nothing and is not an error.
  const std::string late = (dir / "late.png").string();
  EXPECT_EQ(testing::RunTottertop("--headless --seconds 0.5 --screenshot " + late + " --at 3").status, 0);
  EXPECT_FALSE(fs::exists(late));
}

// Sets an environment variable for one test (the binary inherits it) and puts it back afterwards.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive this object, as a literal does.
  // A null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate what getenv returned. An empty
    // optional means the variable was unset, which differs from set but empty.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Counts newlines, so a final line without one is not counted: "a\nb" gives 1.
int LineCount(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// Status 2 means the run could not start, status 1 that it ran but a picture was not written. Each
// block restores its environment before the next begins.
TEST_F(Screenshots, WhatDrawingNeedsIsMissing) {
  const std::string shot = (dir / "s.png").string();
  {
    ScopedEnv font("TT_FONT", "/nonexistent/font.ttf");
    const auto r = testing::RunTottertop("--headless --seconds 0.1 --screenshot " + shot + " --at 0");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("fonts-comfortaa"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("/nonexistent/font.ttf"), std::string::npos) << r.err;
    // A headless run that draws nothing does not need the font.
    EXPECT_EQ(testing::RunTottertop("--headless --seconds 0.1").status, 0);
  }
  {
    // With both variables unset no display can be found, even when the tests run on a desktop. The
    // message must point to --headless.
    ScopedEnv x("DISPLAY", nullptr), wl("WAYLAND_DISPLAY", nullptr);
    const auto r = testing::RunTottertop("--scene 1 --seconds 0.1");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  }
  {
    // The folder "no" is never created, so the failure shows up only when the picture is written.
    const auto r = testing::RunTottertop("--headless --seconds 0.1 --screenshot " +
                                         (dir / "no" / "s.png").string() + " --at 0");
    EXPECT_EQ(r.status, 1) << "the run finishes, but says the picture is missing";
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("s.png"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tt
