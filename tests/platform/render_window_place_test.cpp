// The first window on the screens players have: a 9:16 window as tall as about 90% of the usable area
// allows, centred in it, never above its top; a size asked for is kept and put where its top shows.
#include <gtest/gtest.h>

#include "platform/render/window_place.h"

namespace tt {
namespace {

TEST(FirstWindowPlace, FitsTheUsableAreaOfEachScreen) {
  struct Case {
    const char* screen;
    ScreenRect usable;
    std::optional<ScreenRect> asked;
    ScreenRect expected;
  };
  const Case cases[] = {
      // A laptop's 1366 x 768 with a 28-pixel panel on top: 540 x 960 would open at y = -96.
      {"1366x768 with a top panel", {0, 28, 1366, 740}, std::nullopt, {496, 65, 374, 666}},
      {"1920x1080 with a bottom panel", {0, 0, 1920, 1050}, std::nullopt, {694, 52, 531, 945}},
      {"a second screen to the right", {1920, 0, 2560, 1440}, std::nullopt, {2835, 72, 729, 1296}},
      // A screen turned upright: the width is what limits it.
      {"1080x1920 portrait", {0, 0, 1080, 1920}, std::nullopt, {54, 96, 972, 1728}},
      {"asked for, and it fits", {0, 28, 1366, 740}, ScreenRect{0, 0, 300, 500}, {533, 148, 300, 500}},
      {"asked for, taller than the screen", {0, 28, 1366, 740}, ScreenRect{0, 0, 540, 960}, {413, 28, 540, 960}},
  };
  for (const Case& c : cases) {
    const ScreenRect r = FirstWindowPlace(c.usable, c.asked);
    EXPECT_EQ(r.x, c.expected.x) << c.screen;
    EXPECT_EQ(r.y, c.expected.y) << c.screen;
    EXPECT_EQ(r.width, c.expected.width) << c.screen;
    EXPECT_EQ(r.height, c.expected.height) << c.screen;
    EXPECT_GE(r.y, c.usable.y) << c.screen << ": the title bar stays on the screen";
    if (!c.asked) {
      EXPECT_LE(r.height, c.usable.height * kFirstWindowShare) << c.screen;
      EXPECT_LE(r.width, c.usable.width * kFirstWindowShare) << c.screen;
      EXPECT_NEAR(double(r.width) / r.height, 9.0 / 16.0, 0.005) << c.screen;
    }
  }
}

}  // namespace
}  // namespace tt
