#include "scenes/backdrop_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/pixels.h"
#include "scenes/look_palette.h"

namespace tt {

namespace {

constexpr float kTwoPi = 6.28318530718f;

struct Wave {
  int cycles;  // whole cycles across the picture, so the outline meets itself at the edges
  float amplitude, phase;
};

RgbaPixel WithAlpha(Color c, float coverage) {
  c.a *= std::clamp(coverage, 0.0f, 1.0f);
  return ToPixel(c);
}

// Hills: the outline's height above the bottom is `base` plus the waves; below it the colour darkens
// a little towards the bottom, and the outline's edge is smoothed over one pixel.
BackdropPicture Hills(float heightUnits, float ppu, float base, const std::vector<Wave>& waves, Color top,
                      Color bottom) {
  const int w = static_cast<int>(kBackdropWidth * ppu), h = static_cast<int>(heightUnits * ppu);
  // The clear sky above the outline holds the hills' own colour, so filtering at the edge mixes in no
  // black.
  RgbaImage img = FilledImage(w, h, WithAlpha(top, 0));
  for (int x = 0; x < w; ++x) {
    const float along = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
    float ridge = base;
    for (const Wave& wave : waves)
      ridge += wave.amplitude * std::sin(kTwoPi * static_cast<float>(wave.cycles) * along + wave.phase);
    const float ridgePx = ridge * ppu;  // from the bottom
    for (int row = 0; row < h; ++row) {
      const float fromBottom = static_cast<float>(h - row) - 0.5f;
      const float coverage = ridgePx - fromBottom + 0.5f;
      if (coverage <= 0) continue;
      const float depth = std::clamp(fromBottom / std::max(ridgePx, 1.0f), 0.0f, 1.0f);
      SetPixel(img, x, row, WithAlpha(Color::Lerp(bottom, top, depth), coverage));
    }
  }
  return {Textures::Add(std::move(img)), ppu, kBackdropWidth, heightUnits};
}

struct Disc {
  float x, y, r;  // cloud units from the cloud's origin
};

// One cloud: round puffs over a long rounded base. The two end puffs share the base's bottom and stand
// at its ends, so the outline below is one smooth curve from puff to base to puff.
constexpr float kBaseLeft = -0.85f, kBaseRight = 1.15f, kBaseBottom = -0.25f, kBaseRadius = 0.3f;
constexpr Disc kPuffs[] = {{kBaseLeft, kBaseBottom + 0.42f, 0.42f},
                           {-0.2f, 0.42f, 0.62f},
                           {0.55f, 0.3f, 0.5f},
                           {kBaseRight, kBaseBottom + 0.36f, 0.36f}};
constexpr float kCloudLeft = kBaseLeft - 0.42f, kCloudRight = kBaseRight + 0.36f;
constexpr float kCloudTop = 0.42f + 0.62f;
// Pixels per cloud unit: a cloud of size 1.4 still has more than 200 pixels per world unit, as many as
// the view of a 1080x1920 screen shows at its closest.
constexpr float kCloudPpu = 320;

// How far inside the cloud's outline a point lies, in cloud units (negative outside).
float InsideCloud(float x, float y) {
  const float along = std::clamp(x, kBaseLeft, kBaseRight);
  const float baseY = kBaseBottom + kBaseRadius;
  float inside = kBaseRadius - std::hypot(x - along, y - baseY);
  for (const Disc& d : kPuffs)
    inside = std::max(inside, d.r - std::hypot(x - d.x, y - d.y));
  return inside;
}

// The cloud, lit from above: a little shade along its base, white on top. The clear pixels around it
// hold the cloud's white too, so that filtering the picture at its edge mixes white with white and
// leaves no grey seam.
Sprite DrawCloud() {
  constexpr float kMargin = 2.0f / kCloudPpu;
  const float left = kCloudLeft - kMargin, bottom = kBaseBottom - kMargin;
  const int w = static_cast<int>(std::ceil((kCloudRight + kMargin - left) * kCloudPpu));
  const int h = static_cast<int>(std::ceil((kCloudTop + kMargin - bottom) * kCloudPpu));
  const Color white = Color::FromBytes(252, 254, 253), shade = Color::FromBytes(222, 238, 240);
  RgbaImage img = FilledImage(w, h, WithAlpha(white, 0));
  for (int row = 0; row < h; ++row) {
    const float y = bottom + (static_cast<float>(h - row) - 0.5f) / kCloudPpu;
    const Color lit = Color::Lerp(shade, white, std::clamp((y - kBaseBottom) / 0.9f, 0.0f, 1.0f));
    for (int x = 0; x < w; ++x) {
      const float cx = left + (static_cast<float>(x) + 0.5f) / kCloudPpu;
      const float coverage = InsideCloud(cx, y) * kCloudPpu + 0.5f;
      if (coverage > 0) SetPixel(img, x, row, WithAlpha(lit, coverage));
    }
  }
  Sprite sprite = Sprite::FromTexture(Textures::Add(std::move(img)), kCloudPpu);
  // The object's position is the cloud's origin.
  sprite.pivot = {-left * kCloudPpu / static_cast<float>(w), -bottom * kCloudPpu / static_cast<float>(h)};
  return sprite;
}

}  // namespace

BackdropPicture FarHillsPicture() {
  static const BackdropPicture p = [] {
    const Color top = Color::Lerp(look::kMint, look::kSkyLow, 0.5f);
    const Color bottom = Color::Lerp(look::kMint, look::kSkyLow, 0.3f);
    return Hills(4.5f, 48, 3.0f, {{2, 0.6f, 0.4f}, {5, 0.35f, 1.9f}, {11, 0.12f, 0.7f}}, top, bottom);
  }();
  return p;
}

BackdropPicture NearHillsPicture() {
  static const BackdropPicture p = [] {
    return Hills(3.5f, 48, 1.9f, {{3, 0.5f, 2.6f}, {7, 0.22f, 0.3f}, {13, 0.08f, 1.2f}}, look::kMint,
                 look::kMintDeep);
  }();
  return p;
}

Sprite CloudSprite() {
  static const Sprite sprite = DrawCloud();
  return sprite;
}

std::span<const CloudPlace> CloudPlaces() {
  // About one cloud every three units across, at heights that the view reaches as it zooms out.
  static constexpr CloudPlace kPlaces[] = {
      {1.0f, 1.4f, 0.7f},  {4.2f, 3.3f, 0.55f},  {7.3f, 1.9f, 0.8f},   {10.4f, 4.0f, 0.6f},
      {13.6f, 1.2f, 0.7f}, {16.5f, 3.1f, 0.9f},  {19.8f, 1.8f, 0.6f},  {22.6f, 4.3f, 0.75f},
      {2.8f, 6.8f, 1.0f},  {8.9f, 8.2f, 1.1f},   {14.8f, 6.4f, 0.9f},  {20.5f, 8.9f, 1.2f},
      {5.6f, 11.8f, 1.3f}, {12.0f, 13.4f, 1.2f}, {18.2f, 11.6f, 1.4f}, {23.4f, 14.8f, 1.1f},
      {1.5f, 16.2f, 1.2f}, {9.0f, 16.8f, 1.4f},  {16.0f, 16.0f, 1.3f}};
  return kPlaces;
}

}  // namespace tt
