// Screenshots and the start-up of drawing: the PNG files, and the one-line errors when something the
// drawing needs is missing.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/window_loop.h"
#include "support/run_binary.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

std::uint32_t Be32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) |
         d[at + 3];
}

// The picture size a PNG file declares (its first chunk), or nothing for a file that is not one.
std::optional<std::pair<int, int>> PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), {});
  const std::uint8_t sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (d.size() < 24 || !std::equal(sig, sig + 8, d.begin())) return std::nullopt;
  if (std::string(d.begin() + 12, d.begin() + 16) != "IHDR") return std::nullopt;
  return std::pair{static_cast<int>(Be32(d, 16)), static_cast<int>(Be32(d, 20))};
}

class Screenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tt-shots-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(Screenshots, HeadlessRunsWriteTheFramesAskedFor) {
  const std::string a = (dir / "a.png").string(), b = (dir / "b.png").string();
  const auto r = testing::RunTottertop("--headless --scene 1 --seconds 1 --screenshot " + a +
                                       " --at 0.5 --screenshot " + b + " --at 0");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const std::string& p : {a, b})
    EXPECT_EQ(PngSize(p), (std::pair{540, 960})) << p;
  // A time the run never reaches writes nothing, says so in one line, and fails the run.
  const std::string late = (dir / "late.png").string();
  const auto missed = testing::RunTottertop("--headless --seconds 0.5 --screenshot " + late + " --at 3");
  EXPECT_EQ(missed.status, 1);
  EXPECT_NE(missed.err.find("no screenshot " + late + ": the run ended at 0.5 s, before 3 s"),
            std::string::npos)
      << missed.err;
  EXPECT_FALSE(fs::exists(late));
}

TEST_F(Screenshots, SizeSetsTheFrameOfAHeadlessRun) {
  for (const auto& [size, expected] : {std::pair{"444x960", std::pair{444, 960}}, {"960x540", {960, 540}}}) {
    const std::string shot = (dir / (std::string(size) + ".png")).string();
    const auto r = testing::RunTottertop("--headless --scene 1 --seconds 0.2 --size " + std::string(size) +
                                         " --screenshot " + shot + " --at 0.1");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PngSize(shot), expected) << size;
  }
}

// Sets an environment variable for one test (the binary inherits it) and puts it back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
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

int LineCount(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

TEST_F(Screenshots, AWindowRunEndsAfterItsSecondsSavesAndWritesItsFrame) {
  // SDL's display-less video driver: a real window loop, real time, with nothing on a screen.
  ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
  const std::string shot = (dir / "w.png").string(), trace = (dir / "t.jsonl").string();
  const auto r = testing::RunTottertop("--scene 1 --seconds 0.4 --data-dir " + (dir / "data").string() +
                                       " --trace " + trace + " --screenshot " + shot + " --at 0.2");
  ASSERT_EQ(r.status, 0) << r.err;
  // The dummy driver's display is 1024 x 768: the first window is the largest 9:16 one within 90% of its
  // height, not a 540 x 960 one that would not fit.
  EXPECT_EQ(PngSize(shot), (std::pair{388, 691}));
  std::ifstream in(trace);
  std::string line;
  double lastTime = -1, lastSave = -1;
  while (std::getline(in, line)) {
    lastTime = std::stod(line.substr(line.find("\"t\":") + 4));
    if (line.find("\"kind\":\"save\"") != std::string::npos) lastSave = lastTime;
  }
  EXPECT_GE(lastTime, 0.4);
  EXPECT_LT(lastTime, 0.4 + kMaxFrameSeconds) << "it ends once its seconds are up";
  EXPECT_EQ(lastSave, lastTime) << "and saves as it ends";
  // --size shapes the window (SDL's dummy driver keeps the size it is asked for).
  const std::string wide = (dir / "wide.png").string();
  const auto landscape =
      testing::RunTottertop("--scene 1 --seconds 0.3 --size 800x450 --data-dir " + (dir / "data").string() +
                            " --screenshot " + wide + " --at 0.1");
  ASSERT_EQ(landscape.status, 0) << landscape.err;
  EXPECT_EQ(PngSize(wide), (std::pair{800, 450}));
}

TEST_F(Screenshots, WhatDrawingNeedsIsMissing) {
  const std::string shot = (dir / "s.png").string();
  {
    ScopedEnv font("TT_FONT", "/nonexistent/font.ttf");
    const auto r = testing::RunTottertop("--headless --seconds 0.1 --screenshot " + shot + " --at 0");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("TOTTERTOP_SHARE_DIR"), std::string::npos) << "says what to set: " << r.err;
    EXPECT_NE(r.err.find("/nonexistent/font.ttf"), std::string::npos) << r.err;
    // A headless run that draws nothing does not need the font.
    EXPECT_EQ(testing::RunTottertop("--headless --seconds 0.1").status, 0);
  }
  {
    ScopedEnv x("DISPLAY", nullptr), wl("WAYLAND_DISPLAY", nullptr);
    const auto r = testing::RunTottertop("--scene 1 --seconds 0.1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  }
  {
    // A display that is named but cannot be reached: SDL would fall back to a driver that shows nothing,
    // and the game would run unseen (here until --seconds, exiting 0).
    // A desktop session has a runtime folder (without one, Wayland's library says so on stderr); the
    // D-Bus library that SDL's X11 start opens keeps a buffer to the end, which is not ours to free.
    // The number is one no X server on this machine holds (another test's virtual screen may be on :77).
    int number = 77;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
      ++number;
    const std::string display = ":" + std::to_string(number);
    ScopedEnv x("DISPLAY", display.c_str()), wl("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.c_str()), leaks("ASAN_OPTIONS", "detect_leaks=0");
    const auto r = testing::RunTottertop("--scene 1 --seconds 2");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("cannot open the display " + display + " (DISPLAY)"), std::string::npos) << r.err;
  }
  {
    const auto r = testing::RunTottertop("--headless --seconds 0.1 --screenshot " +
                                         (dir / "no" / "s.png").string() + " --at 0");
    EXPECT_EQ(r.status, 1) << "the run finishes, but says the picture is missing";
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("s.png"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace tt
