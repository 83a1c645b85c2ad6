/*
 * Finds the tight box around the pixels with any alpha, then walks the target square and maps each
 * of its pixels back into that box. A target pixel averages a grid of bilinear samples, summed
 * with colour multiplied by alpha and divided by the alpha sum at the end, so transparent
 * neighbours lend no colour to edges. The box also limits what Sample may read.
 */
#include "picture_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tt::foodgen {

namespace {

struct Box {
  int x0, y0, x1, y1;  // x1, y1 exclusive
};

std::optional<Box> VisibleBox(const RgbaImage& image) {
  // The box starts inside out, so the first visible pixel sets all four edges; with none, x1 stays
  // 0 and the result is empty.
  Box box{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y)[3] > 0) {
        box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x + 1), box.y1 = std::max(box.y1, y + 1);
      }
  if (box.x1 <= box.x0) return std::nullopt;
  return box;
}

// Bilinear sample of premultiplied colour at a point in pixel units (pixel centres at +0.5).
std::array<double, 4> Sample(const RgbaImage& image, const Box& box, double x, double y) {
  const double fx = x - 0.5, fy = y - 0.5;
  const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  std::array<double, 4> sum{};
  for (int dy = 0; dy <= 1; ++dy)
    for (int dx = 0; dx <= 1; ++dx) {
      const int px = ix + dx, py = iy + dy;
      if (px < box.x0 || py < box.y0 || px >= box.x1 || py >= box.y1) continue;  // transparent outside
      // For x = 3.25, fx is 2.75, so pixel 2 weighs 0.25 and pixel 3 weighs 0.75.
      const double weight = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
      const std::uint8_t* p = image.At(px, py);
      const double a = p[3] / 255.0;
      for (int c = 0; c < 3; ++c)
        sum[std::size_t(c)] += weight * a * p[c];
      sum[3] += weight * a;
    }
  return sum;
}

}  // namespace

std::optional<RgbaImage> FitToSquare(const RgbaImage& source, int side) {
  const auto box = VisibleBox(source);
  if (!box || side <= 0) return std::nullopt;
  const int sw = box->x1 - box->x0, sh = box->y1 - box->y0;
  // A 200x100 box in a side of 50 scales by 0.25, with ox 0 and oy 12.5.
  const double scale = double(side) / std::max(sw, sh);
  // Where the scaled box lands in the square, centred on its shorter axis.
  const double ox = (side - sw * scale) / 2, oy = (side - sh * scale) / 2;
  // Several samples per target pixel, so that shrinking averages rather than skips pixels.
  constexpr int kSub = 4;
  RgbaImage out(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      std::array<double, 4> acc{};
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          const double u = box->x0 + (x + (sx + 0.5) / kSub - ox) / scale;
          const double v = box->y0 + (y + (sy + 0.5) / kSub - oy) / scale;
          const auto s = Sample(source, *box, u, v);
          for (std::size_t c = 0; c < 4; ++c)
            acc[c] += s[c];
        }
      std::uint8_t* p = out.At(x, y);
      const double alpha = acc[3] / (kSub * kSub);
      // Going on would divide by an alpha sum of zero.
      if (alpha <= 0) continue;
      // Dividing by acc[3] undoes the alpha weighting and cancels the sample count at once.
      for (int c = 0; c < 3; ++c)
        p[c] = std::uint8_t(std::clamp(std::lround(acc[std::size_t(c)] / acc[3]), 0L, 255L));
      p[3] = std::uint8_t(std::clamp(std::lround(alpha * 255), 0L, 255L));
    }
  return out;
}

}  // namespace tt::foodgen
