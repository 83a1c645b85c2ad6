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
  RgbaImage img = FilledImage(w, h, {});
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

struct Puff {
  float x, y, r;  // world units from the picture's bottom-left
};

BackdropPicture Clouds() {
  constexpr float kHeight = 18, kPpu = 32;
  const int w = static_cast<int>(kBackdropWidth * kPpu), h = static_cast<int>(kHeight * kPpu);
  // Each cloud is a few overlapping circles on a flat bottom.
  struct Cloud {
    float x, y, size;
  };
  // About one cloud every three units across, at heights that the view reaches as it zooms out.
  const Cloud clouds[] = {
      {1.0f, 1.4f, 0.7f},  {4.2f, 3.3f, 0.55f},  {7.3f, 1.9f, 0.8f},   {10.4f, 4.0f, 0.6f},
      {13.6f, 1.2f, 0.7f}, {16.5f, 3.1f, 0.9f},  {19.8f, 1.8f, 0.6f},  {22.6f, 4.3f, 0.75f},
      {2.8f, 6.8f, 1.0f},  {8.9f, 8.2f, 1.1f},   {14.8f, 6.4f, 0.9f},  {20.5f, 8.9f, 1.2f},
      {5.6f, 11.8f, 1.3f}, {12.0f, 13.4f, 1.2f}, {18.2f, 11.6f, 1.4f}, {23.4f, 14.8f, 1.1f},
      {1.5f, 16.2f, 1.2f}, {9.0f, 16.8f, 1.4f},  {16.0f, 16.0f, 1.3f}};
  std::vector<Puff> puffs;
  for (const Cloud& c : clouds) {
    const float s = c.size;
    puffs.push_back({c.x - 0.9f * s, c.y + 0.1f * s, 0.45f * s});
    puffs.push_back({c.x - 0.2f * s, c.y + 0.45f * s, 0.7f * s});
    puffs.push_back({c.x + 0.6f * s, c.y + 0.25f * s, 0.55f * s});
    puffs.push_back({c.x + 1.2f * s, c.y + 0.05f * s, 0.35f * s});
  }
  const Color white = Color::FromBytes(252, 254, 253), shade = Color::FromBytes(222, 238, 240);
  // Each puff paints only its own box; a pixel keeps the puff that covers it most.
  std::vector<float> coverage(static_cast<std::size_t>(w) * h, 0), light(coverage.size(), 1);
  for (const Puff& p : puffs) {
    const float bottom = p.y - p.r * 0.15f;  // flat bottoms
    const int x0 = static_cast<int>(std::floor((p.x - p.r) * kPpu)) - 1;
    const int x1 = static_cast<int>(std::ceil((p.x + p.r) * kPpu)) + 1;
    const int rowTop = std::max(0, h - static_cast<int>(std::ceil((p.y + p.r) * kPpu)) - 1);
    const int rowBottom = std::min(h - 1, h - static_cast<int>(std::floor(bottom * kPpu)));
    for (int row = rowTop; row <= rowBottom; ++row) {
      const float y = (static_cast<float>(h - row) - 0.5f) / kPpu;
      if (y < bottom) continue;
      for (int xi = x0; xi <= x1; ++xi) {
        const int x = ((xi % w) + w) % w;  // a cloud cut by an edge continues on the other side
        const float dx = (static_cast<float>(xi) + 0.5f) / kPpu - p.x, dy = y - p.y;
        const float c = (p.r - std::sqrt(dx * dx + dy * dy)) * kPpu + 0.5f;
        const std::size_t i = static_cast<std::size_t>(row) * w + x;
        if (c > coverage[i]) {
          coverage[i] = c;
          light[i] = std::clamp((y - bottom) / (p.r * 1.2f), 0.0f, 1.0f);
        }
      }
    }
  }
  RgbaImage img = FilledImage(w, h, {});
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(row) * w + x;
      if (coverage[i] > 0) SetPixel(img, x, row, WithAlpha(Color::Lerp(shade, white, light[i]), coverage[i]));
    }
  return {Textures::Add(std::move(img)), kPpu, kBackdropWidth, kHeight};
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

BackdropPicture CloudsPicture() {
  static const BackdropPicture p = Clouds();
  return p;
}

}  // namespace tt
