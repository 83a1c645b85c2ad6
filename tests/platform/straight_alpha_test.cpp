// Emoji bitmaps arrive premultiplied; the game's pictures are straight. The conversion must turn the
// one into the other and leave a picture that is straight already exactly as it was.
#include "platform/assets/straight_alpha.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tt {
namespace {

RgbaImage Pixels(const std::vector<std::array<std::uint8_t, 4>>& pixels) {
  RgbaImage image(int(pixels.size()), 1);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    for (std::size_t c = 0; c < 4; ++c) image.pixels[i * 4 + c] = pixels[i][c];
  return image;
}

TEST(StraightAlpha, PremultipliedPixelsGetTheirColourBack) {
  // A white glow at a quarter, a red edge at half, an opaque and a clear pixel.
  RgbaImage image = Pixels({{64, 64, 64, 64}, {128, 20, 0, 128}, {10, 200, 30, 255}, {0, 0, 0, 0}});
  ASSERT_TRUE(UnpremultiplyIfPremultiplied(image));
  EXPECT_EQ(image.pixels, Pixels({{255, 255, 255, 64}, {255, 40, 0, 128}, {10, 200, 30, 255}, {0, 0, 0, 0}})
                              .pixels);
}

TEST(StraightAlpha, PicturesThatCannotBePremultipliedAreLeftAlone) {
  const std::vector<std::vector<std::array<std::uint8_t, 4>>> cases = {
      {{64, 64, 64, 64}, {200, 10, 10, 100}},  // one channel above its alpha: straight
      {{10, 200, 30, 255}, {0, 0, 0, 0}},      // nothing partly clear: the same either way
      {{255, 255, 255, 1}},                    // a straight near-clear white
  };
  for (const auto& pixels : cases) {
    RgbaImage image = Pixels(pixels);
    const std::vector<std::uint8_t> before = image.pixels;
    EXPECT_FALSE(UnpremultiplyIfPremultiplied(image));
    EXPECT_EQ(image.pixels, before);
  }
}

}  // namespace
}  // namespace tt
