// The backdrop's pictures as a window's filtering meets them: no dark colour hidden in their clear
// pixels (linear filtering at an edge mixes it in as a grey seam), clouds whose bottoms round off
// rather than step, and clouds with pixels enough for a 1080x1920 screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/pixels.h"
#include "platform/render/texture_store.h"
#include "presentation/camera_control.h"
#include "scenes/backdrop_pictures.h"

namespace tt {
namespace {

// The darkest channel among the pixels that are not wholly opaque.
int DarkestClearChannel(const RgbaImage& img) {
  int darkest = 255;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const RgbaPixel p = PixelAt(img, x, y);
      if (p.a < 255) darkest = std::min({darkest, int{p.r}, int{p.g}, int{p.b}});
    }
  return darkest;
}

TEST(BackdropPictures, ClearPixelsHoldThePicturesOwnColourNotBlack) {
  struct Case {
    const char* name;
    TextureId texture;
    int darkest;  // no clear pixel darker than the picture's own darkest edge colour
  };
  const Case cases[] = {
      {"cloud", CloudSprite().texture, 200},
      {"far hills", FarHillsPicture().texture, 100},
      {"near hills", NearHillsPicture().texture, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RgbaImage* img = Textures::Get(c.texture);
    ASSERT_NE(img, nullptr);
    ASSERT_FALSE(IsEmpty(*img));
    EXPECT_GE(DarkestClearChannel(*img), c.darkest);
  }
}

// Column by column, the lowest pixel the cloud covers: flat under its base, and from there rising
// steadily to either end, never stepping down again as a cut-off puff did.
TEST(BackdropPictures, ACloudsBottomRoundsOffFromItsBaseToItsEnds) {
  const Sprite cloud = CloudSprite();
  const RgbaImage& img = *Textures::Get(cloud.texture);
  std::vector<int> lowest(static_cast<std::size_t>(img.width), -1);  // rows from the top; -1: empty
  for (int x = 0; x < img.width; ++x)
    for (int y = img.height - 1; y >= 0; --y)
      if (PixelAt(img, x, y).a >= 128) {
        lowest[static_cast<std::size_t>(x)] = y;
        break;
      }
  const auto deepest = std::max_element(lowest.begin(), lowest.end());
  ASSERT_GT(*deepest, 0);
  const int bottom = *deepest;
  int flat = 0;
  for (const int y : lowest)
    flat += y == bottom;
  EXPECT_GT(flat, img.width / 3) << "a long flat base";
  const auto middle = static_cast<std::size_t>(deepest - lowest.begin());
  for (std::size_t x = middle; x + 1 < lowest.size() && lowest[x + 1] >= 0; ++x)
    EXPECT_LE(lowest[x + 1], lowest[x]) << "steps down at column " << x + 1;
  for (std::size_t x = middle; x > 0 && lowest[x - 1] >= 0; --x)
    EXPECT_LE(lowest[x - 1], lowest[x]) << "steps down at column " << x - 1;
}

// The closest view, a game's start, is 10 world units tall; on a 1080x1920 screen that is 192 pixels a
// unit, and every cloud, at its own size, has at least that many.
TEST(BackdropPictures, EveryCloudHasPixelsEnoughForA1080By1920Screen) {
  const float screenPixelsPerUnit = 1920 / (2 * CameraControl::ZoomFor(0));
  const Sprite cloud = CloudSprite();
  for (const CloudPlace& c : CloudPlaces())
    EXPECT_GE(cloud.pixelsPerUnit / c.size, screenPixelsPerUnit) << "a cloud of size " << c.size;
}

}  // namespace
}  // namespace tt
