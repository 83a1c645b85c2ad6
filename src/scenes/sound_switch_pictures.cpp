/*
 * Draws the two sound-switch sprites in code. Each shape is a yes-or-no test of a point in the
 * unit square, and Draw samples it across the pixel grid, turning the share of samples inside into
 * alpha. The first call to GetSoundSwitchPictures draws both, and later calls return the same
 * pair.
 */
#include "scenes/sound_switch_pictures.h"

#include <cmath>
#include <functional>

#include "platform/render/pixels.h"
#include "platform/render/texture_store.h"
#include "scenes/look_palette.h"

namespace tt {

namespace {

constexpr int kSide = 128;
constexpr int kSubsamples = 4;  // per axis, for smooth edges

using Shape = std::function<bool(float x, float y)>;  // x, y in 0..1, y down

bool Speaker(float x, float y) {
  const bool body = x >= 0.14f && x <= 0.30f && y >= 0.38f && y <= 0.62f;
  // The cone widens from the body to its mouth at x = 0.50.
  const float half = 0.12f + (x - 0.30f) * (0.26f / 0.20f);
  // The half-height is 0.12 at x = 0.30, which meets the body's edges at 0.38 and 0.62, and grows
  // to 0.38 at the mouth.
  const bool cone = x >= 0.30f && x <= 0.50f && std::fabs(y - 0.5f) <= half;
  return body || cone;
}

// A band centred on `radius` around (0.46, 0.5), kept to the right-hand wedge within about 51
// degrees of the horizontal.
bool Arc(float x, float y, float radius, float width) {
  const float dx = x - 0.46f, dy = y - 0.5f;
  const float r = std::sqrt(dx * dx + dy * dy);
  return dx > 0 && std::fabs(dy) < dx * 1.25f && std::fabs(r - radius) <= width / 2;
}

bool Cross(float x, float y) {
  const float cx = x - 0.74f, cy = y - 0.5f;
  if (std::fabs(cx) > 0.15f || std::fabs(cy) > 0.15f) return false;
  return std::fabs(cx - cy) < 0.055f || std::fabs(cx + cy) < 0.055f;
}

Sprite Draw(const Shape& inside) {
  RgbaImage image = FilledImage(kSide, kSide, {});
  const RgbaPixel ink = ToPixel(look::kInk);
  for (int py = 0; py < kSide; ++py)
    for (int px = 0; px < kSide; ++px) {
      int hits = 0;
      for (int sy = 0; sy < kSubsamples; ++sy)
        for (int sx = 0; sx < kSubsamples; ++sx)
          hits += inside((px + (sx + 0.5f) / kSubsamples) / kSide, (py + (sy + 0.5f) / kSubsamples) / kSide);
      if (hits == 0) continue;
      RgbaPixel p = ink;
      // At least one of the 16 samples hit: 8 hits give 255 * 8 / 16 = 127 in whole numbers, and
      // 16 give 255.
      p.a = static_cast<std::uint8_t>(255 * hits / (kSubsamples * kSubsamples));
      SetPixel(image, px, py, p);
    }
  return Sprite::FromTexture(Textures::Add(std::move(image)));
}

}  // namespace

const SoundSwitchPictures& GetSoundSwitchPictures() {
  static const SoundSwitchPictures pictures{
      Draw([](float x, float y) {
        return Speaker(x, y) || Arc(x, y, 0.17f, 0.075f) || Arc(x, y, 0.31f, 0.075f);
      }),
      Draw([](float x, float y) { return Speaker(x, y) || Cross(x, y); }),
  };
  return pictures;
}

}  // namespace tt
