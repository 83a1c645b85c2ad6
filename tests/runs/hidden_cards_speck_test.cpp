// The game-over card and the measured game's win card wait, before they grow into view, at a scale
// that shows nothing: their veil is far larger than any screen, and at the old waiting scale it still
// came to most of a pixel on a 1080x1920 phone, which its soft edge turned into a dark speck in the
// middle of the sky. The sky is the same across each row there, so any pixel that differs is one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/assets/png_picture.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

TEST(HiddenCards, LeaveNoSpeckInTheMiddleOfTheScreen) {
  struct Case {
    const char* what;
    const char* args;
    int width, height;
  };
  const Case cases[] = {
      {"game scene, 1080x1920", "--mode short", 1080, 1920},
      {"game scene, 2160x3840", "--mode short", 2160, 3840},
      {"measured game, 1080x1920", "--scene 2", 1080, 1920},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    const std::string shot = (folder.path() / "shot.png").string();
    const auto run =
        testing::RunTottertop(std::string("--headless ") + c.args + " --data-dir " + folder.path().string() +
                              " --seconds 1.5 --size " + std::to_string(c.width) + "x" +
                              std::to_string(c.height) + " --screenshot " + shot + " --at 1");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string error;
    const auto picture = ReadPngPicture(shot, &error);
    ASSERT_TRUE(picture) << error;
    // A box around the middle, a tenth of the screen wide and high.
    const int x0 = c.width * 9 / 20, x1 = c.width * 11 / 20, y0 = c.height * 9 / 20, y1 = c.height * 11 / 20;
    int specks = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        for (int k = 0; k < 3; ++k)
          specks += picture->At(x, y)[k] != picture->At(x0, y)[k] ? 1 : 0;
    EXPECT_EQ(specks, 0);
  }
}

}  // namespace
}  // namespace tt
