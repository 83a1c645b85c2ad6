#include "app_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "picture_fit.h"

namespace tt::foodgen {

namespace {

using Rgb = std::array<std::uint8_t, 3>;
constexpr Rgb kCurtain = {150, 206, 180};
constexpr Rgb kPlatform = {96, 78, 64};

// Paints `colour` at `coverage` (0..1) over the pixel, alpha not premultiplied.
void Over(std::uint8_t* dst, const std::uint8_t* rgb, double alpha) {
  const double da = dst[3] / 255.0, out = alpha + da * (1 - alpha);
  if (out <= 0) return;
  for (int c = 0; c < 3; ++c)
    dst[c] = std::uint8_t(std::lround((rgb[c] * alpha + dst[c] * da * (1 - alpha)) / out));
  dst[3] = std::uint8_t(std::lround(out * 255));
}

// How much of the pixel at (x, y) a rounded rectangle covers, smoothed over one pixel.
double RoundedRectCoverage(int x, int y, double x0, double y0, double x1, double y1, double radius) {
  const double px = x + 0.5, py = y + 0.5;
  const double cx = std::clamp(px, x0 + radius, x1 - radius), cy = std::clamp(py, y0 + radius, y1 - radius);
  const double distance = std::hypot(px - cx, py - cy) - radius;  // below 0 inside
  return std::clamp(0.5 - distance, 0.0, 1.0);
}

void FillRoundedRect(RgbaImage& image, double x0, double y0, double x1, double y1, double radius, Rgb rgb) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (const double a = RoundedRectCoverage(x, y, x0, y0, x1, y1, radius); a > 0)
        Over(image.At(x, y), rgb.data(), a);
}

void Paste(RgbaImage& image, const RgbaImage& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const int tx = left + x, ty = top + y;
      if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height) continue;
      const std::uint8_t* p = picture.At(x, y);
      Over(image.At(tx, ty), p, p[3] / 255.0);
    }
}

struct Piece {
  const char* emoji;
  int side, centreX, bottom;
};

// From the bottom up; each piece sinks a little into the one below, as on a real tower.
constexpr std::array<Piece, 3> kTower = {{
    {"\U0001F354", 92, 128, 214},  // hamburger
    {"\U0001F9C0", 72, 138, 142},  // cheese wedge
    {"\U0001F353", 52, 122, 90},   // strawberry
}};

}  // namespace

std::optional<RgbaImage> DrawAppIcon(const EmojiFont& font, int side, std::string* error) {
  // The drawing is laid out on 256 units; each size draws it afresh, so small icons stay sharp.
  const double unit = side / 256.0;
  auto at = [unit](double units) { return units * unit; };
  RgbaImage icon(side, side);
  FillRoundedRect(icon, at(4), at(4), at(252), at(252), at(48), kCurtain);
  FillRoundedRect(icon, at(40), at(212), at(216), at(228), at(6), kPlatform);
  for (const Piece& piece : kTower) {
    auto glyph = font.Draw(piece.emoji, error);
    if (!glyph) return std::nullopt;
    const int pieceSide = std::max(1, static_cast<int>(std::lround(at(piece.side))));
    auto picture = FitToSquare(*glyph, pieceSide);
    if (!picture) {
      if (error) *error = "the icon's food draws nothing";
      return std::nullopt;
    }
    Paste(icon, *picture, static_cast<int>(std::lround(at(piece.centreX))) - pieceSide / 2,
          static_cast<int>(std::lround(at(piece.bottom))) - pieceSide);
  }
  return icon;
}

}  // namespace tt::foodgen
