// The arithmetic below follows SDL 2.26.5's software renderer (kCopiedSdl; on any other SDL every call
// is SDL's own) step by step: how SDL_RenderGeometry turns pairs of triangles into rectangle copies,
// how a triangle's corners become whole pixels (in halves), which pixel centres it covers, which texel
// each one takes and how that texel is blended. Where SDL divides for every pixel, this steps the same
// quotients along a row with a remainder; where SDL tests every pixel of the bounding box, this finds
// each row's covered span first. Equal results, not close ones, so that screenshots do not change; with
// one exception. SDL multiplies a texel coordinate by twice the triangle's area in 32 bits, which wraps
// for a triangle of some million pixels (a hill of the backdrop, zoomed), and then takes its texels
// from a shifted place, or from outside the picture; here every sum has 64 bits, so such a triangle
// shows its texture where it belongs.
#include "platform/render/sdl_fast_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace tt {

namespace {

// Corners up to this far from the screen keep every product below within 64 bits.
constexpr float kMaxCoordinate = 1 << 20;

struct Point {
  int x = 0, y = 0;
};

// SDL keeps corners in fixed point with one bit below the pixel.
Point ToHalves(const SDL_FPoint& p) {
  return {static_cast<int>(p.x) * 2, static_cast<int>(p.y) * 2};
}

std::int64_t Cross(Point a, Point b, std::int64_t cx, std::int64_t cy) {
  return std::int64_t{b.x - a.x} * (cy - a.y) - std::int64_t{b.y - a.y} * (cx - a.x);
}

bool IsTopLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool SameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// SDL's rectangle intersection: an empty side empties the result and leaves its corner where it was.
SDL_Rect Intersect(SDL_Rect a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) {
    a.w = a.h = 0;
    return a;
  }
  const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
  const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The step of a quotient n / area as n grows by a fixed step from one pixel to the next: a whole part
// and a remainder below `area`.
struct SteppedQuotient {
  std::int64_t dq = 0, dr = 0, area = 1;
  SteppedQuotient(std::int64_t step, std::int64_t a) : dq(FloorDiv(step, a)), dr(step - dq * a), area(a) {}
};

// Such a quotient walked pixel by pixel: floor(n / area) as `q`, with its remainder.
struct QuotientWalk {
  std::int64_t q = 0, r = 0;
  QuotientWalk(std::int64_t n, const SteppedQuotient& step)
      : q(FloorDiv(n, step.area)), r(n - q * step.area) {}
  void Next(const SteppedQuotient& step) {
    q += step.dq;
    r += step.dr;
    if (r >= step.area) {
      r -= step.area;
      ++q;
    }
  }
};

// x / 255 for every x a product of two bytes can be, without a division.
constexpr std::uint32_t Div255(std::uint32_t x) {
  return (x * 0x8081u) >> 23;
}
constexpr bool Div255IsExact() {
  for (std::uint32_t x = 0; x <= 255 * 255; ++x)
    if (Div255(x) != x / 255) return false;
  return true;
}
static_assert(Div255IsExact());

// SDL blends a picture onto a 32-bit one with a per-pixel-alpha blitter of its own for each processor;
// the x86-64 one (an MMX loop) skips a clear pixel, copies a solid one and blends any other with each
// product shifted down by 8, not divided by 255. Elsewhere SDL's blitters round otherwise, and the
// blended fills that go through it are left to SDL.
constexpr bool kBlendsLikeSdlBlitter =
#if defined(__x86_64__) || defined(_M_X64)
    true;
#else
    false;
#endif

// One pixel `s` (RGBA, not premultiplied) blended over `d` as that blitter does.
inline void BlendLikeSdlBlitter(const std::uint8_t* s, std::uint8_t* d) {
  const std::uint32_t a = s[3];
  if (a == 0) return;
  if (a == 255) {
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
    d[3] = 255;
    return;
  }
  const std::uint32_t rest = 255 - a;
  d[0] = static_cast<std::uint8_t>(((s[0] * a) >> 8) + ((d[0] * rest) >> 8));
  d[1] = static_cast<std::uint8_t>(((s[1] * a) >> 8) + ((d[1] * rest) >> 8));
  d[2] = static_cast<std::uint8_t>(((s[2] * a) >> 8) + ((d[2] * rest) >> 8));
  d[3] = static_cast<std::uint8_t>(((a * 255) >> 8) + ((d[3] * rest) >> 8));
}

// What a pixel does with its texel, as SDL's slow path computes it (or its plain copy, which gives
// the same bytes): one kind per triangle, so that the loop over its pixels does not ask.
enum class Shade { kCopy, kTintedCopy, kBlend, kTintedBlend };

struct Tint {
  std::uint32_t r = 255, g = 255, b = 255, a = 255;
};

template <Shade S>
inline void Put(const std::uint8_t* t, std::uint8_t* d, const Tint& tint) {
  if constexpr (S == Shade::kCopy) {
    std::memcpy(d, t, 4);
  } else {
    std::uint32_t sr = t[0], sg = t[1], sb = t[2], sa = t[3];
    if constexpr (S == Shade::kTintedCopy || S == Shade::kTintedBlend) {
      sr = Div255(sr * tint.r);
      sg = Div255(sg * tint.g);
      sb = Div255(sb * tint.b);
      sa = Div255(sa * tint.a);
    }
    if constexpr (S == Shade::kTintedCopy) {
      d[0] = static_cast<std::uint8_t>(sr);
      d[1] = static_cast<std::uint8_t>(sg);
      d[2] = static_cast<std::uint8_t>(sb);
      d[3] = static_cast<std::uint8_t>(sa);
    } else {
      if (sa == 0) return;  // adds nothing and keeps every byte
      if (sa == 255) {      // covers: the texel's bytes, opaque
        if constexpr (S == Shade::kBlend) {
          std::memcpy(d, t, 4);
        } else {
          d[0] = static_cast<std::uint8_t>(sr);
          d[1] = static_cast<std::uint8_t>(sg);
          d[2] = static_cast<std::uint8_t>(sb);
          d[3] = 255;
        }
        return;
      }
      const std::uint32_t rest = 255 - sa;
      d[0] = static_cast<std::uint8_t>(Div255(sr * sa) + Div255(rest * d[0]));
      d[1] = static_cast<std::uint8_t>(Div255(sg * sa) + Div255(rest * d[1]));
      d[2] = static_cast<std::uint8_t>(Div255(sb * sa) + Div255(rest * d[2]));
      d[3] = static_cast<std::uint8_t>(sa + Div255(rest * d[3]));
    }
  }
}

// A row's covered pixels, each with its texel: the texel's place in the picture moves by the
// whole parts of the two steps and by one more texel (or row) whenever a remainder overflows. No
// branch on the remainders, which overflow about as often as not when a piece is turned.
// Kept out of line, so that its few values stay in registers rather than among the triangle's many.
template <Shade S>
[[gnu::noinline]] void ShadeRow(std::uint8_t* d, std::int64_t count, const std::uint8_t* texels,
                                std::ptrdiff_t at, std::int64_t ur, std::int64_t vr, SteppedQuotient u,
                                SteppedQuotient v, std::ptrdiff_t texPitch, Tint tint) {
  const std::ptrdiff_t step = u.dq * 4 + v.dq * texPitch;
  const std::int64_t uArea = u.area, vArea = v.area, udr = u.dr, vdr = v.dr;
  // The remainders less the area: negative until they overflow, so that the sign says whether they
  // did, as a mask, without a branch the processor would guess wrong about half the time.
  std::int64_t ue = ur - uArea, ve = vr - vArea;
  for (std::uint8_t* const end = d + count * 4; d != end; d += 4) {
    Put<S>(texels + at, d, tint);
    ue += udr;
    ve += vdr;
    const std::int64_t uKept = ue >> 63, vKept = ve >> 63;  // all ones while not overflowed
    ue -= uArea & ~uKept;
    ve -= vArea & ~vKept;
    at += step + (4 & ~uKept) + (texPitch & ~vKept);
  }
}

// The same for an upright triangle, whose texel column follows from the screen column alone and whose
// texel row from the screen row alone: each pixel takes its texel from `texelRow` at its column's place.
template <Shade S>
[[gnu::noinline]] void ShadeColumns(std::uint8_t* d, std::int64_t count, const std::uint8_t* texelRow,
                                    const std::ptrdiff_t* columns, Tint tint) {
  for (std::int64_t i = 0; i < count; ++i, d += 4)
    Put<S>(texelRow + columns[i], d, tint);
}

// Calls f with the kind of shading as a constant, so that each kind's loop is compiled on its own.
template <class F>
void WithShade(Shade shade, F&& f) {
  switch (shade) {
    case Shade::kCopy:
      return f(std::integral_constant<Shade, Shade::kCopy>{});
    case Shade::kTintedCopy:
      return f(std::integral_constant<Shade, Shade::kTintedCopy>{});
    case Shade::kBlend:
      return f(std::integral_constant<Shade, Shade::kBlend>{});
    case Shade::kTintedBlend:
      return f(std::integral_constant<Shade, Shade::kTintedBlend>{});
  }
}

// The pixels x in [0, width) of a row where an edge function w + x * step, with its bias, is not
// negative, narrowed into [lo, hi].
void NarrowSpan(std::int64_t w, std::int64_t step, std::int64_t bias, std::int64_t& lo, std::int64_t& hi) {
  const std::int64_t e = w + bias;
  if (step > 0) {
    lo = std::max(lo, -FloorDiv(e, step));  // ceil(-e / step)
  } else if (step < 0) {
    hi = std::min(hi, FloorDiv(e, -step));
  } else if (e < 0) {
    hi = lo - 1;
  }
}

// Everything SDL derives from a triangle's corners before its loop over pixels: the box it covers, cut
// to the picture; the three edge functions at the middle of the box's first pixel, and their steps
// across and down; the biases of the top-left rule. Rows() hands each row's covered span to a caller.
struct TriangleRaster {
  Point d[3];
  std::int64_t area = 0;  // the corners' cross product, in halves squared, made positive
  SDL_Rect rect{};
  std::int64_t stepX[3]{}, stepY[3]{}, row[3]{}, bias[3]{};

  // False when nothing is covered: a flat triangle, or one outside the picture's `clip` (its clip
  // rectangle, or a band of it).
  bool Start(const SDL_Rect& clip, const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2) {
    d[0] = ToHalves(v0.position);
    d[1] = ToHalves(v1.position);
    d[2] = ToHalves(v2.position);
    area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return false;
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    rect = {minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    rect = Intersect(rect, clip);
    if (rect.w <= 0 || rect.h <= 0) return false;
    const bool clockwise = area > 0;
    area = std::abs(area);
    const std::int64_t sign = clockwise ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
      const Point& a = d[(i + 1) % 3];
      const Point& b = d[(i + 2) % 3];
      stepX[i] = sign * (a.y - b.y) * 2;
      stepY[i] = sign * (b.x - a.x) * 2;
      // At the middle of the first pixel.
      row[i] = sign * Cross(a, b, std::int64_t{rect.x} * 2 + 1, std::int64_t{rect.y} * 2 + 1);
      bias[i] = IsTopLeft(a, b, clockwise) ? 0 : -1;
    }
    return true;
  }

  // Calls f(y, lo, hi) for each row y of the box that the triangle covers, from its pixel lo to hi,
  // with `row` holding the edge functions at the row's first pixel.
  template <class F>
  void Rows(F&& f) {
    for (int y = 0; y < rect.h; ++y) {
      std::int64_t lo = 0, hi = rect.w - 1;
      for (int i = 0; i < 3; ++i)
        NarrowSpan(row[i], stepX[i], bias[i], lo, hi);
      if (lo <= hi) f(y, lo, hi);
      for (int i = 0; i < 3; ++i)
        row[i] += stepY[i];
    }
  }

  std::uint8_t* RowStart(SDL_Surface* surface, int y) const {
    return static_cast<std::uint8_t*>(surface->pixels) +
           static_cast<std::ptrdiff_t>(rect.y + y) * surface->pitch + static_cast<std::ptrdiff_t>(rect.x) * 4;
  }
};

bool WithinReach(const SDL_Vertex& v) {
  return std::fabs(v.position.x) <= kMaxCoordinate && std::fabs(v.position.y) <= kMaxCoordinate;
}

// The texel corners of a triangle as SDL takes them: cut to whole texels, then one in from the far
// edges, which the interpolation reaches. False where one lies outside the picture (SDL would read
// from beyond it).
bool TexelCorners(const RgbaImage& image, const SDL_Vertex* const v[3], Point s[3]) {
  for (int i = 0; i < 3; ++i)
    s[i] = {static_cast<int>(v[i]->tex_coord.x * static_cast<float>(image.width)),
            static_cast<int>(v[i]->tex_coord.y * static_cast<float>(image.height))};
  const int minX = std::min({s[0].x, s[1].x, s[2].x}), maxX = std::max({s[0].x, s[1].x, s[2].x});
  const int minY = std::min({s[0].y, s[1].y, s[2].y}), maxY = std::max({s[0].y, s[1].y, s[2].y});
  for (int i = 0; i < 3; ++i) {
    if (maxX > minX && s[i].x == maxX) --s[i].x;
    if (maxY > minY && s[i].y == maxY) --s[i].y;
  }
  for (int i = 0; i < 3; ++i)
    if (s[i].x < 0 || s[i].y < 0 || s[i].x >= image.width || s[i].y >= image.height) return false;
  return true;
}

// Whether a textured triangle is one this file draws as SDL would: of one colour (one of several takes
// a colour per pixel) and within reach, its texels inside the picture.
bool CanBlit(const RgbaImage& image, const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2) {
  const SDL_Vertex* const v[3] = {&v0, &v1, &v2};
  Point s[3];
  return WithinReach(v0) && WithinReach(v1) && WithinReach(v2) && SameColor(v0.color, v1.color) &&
         SameColor(v1.color, v2.color) && TexelCorners(image, v, s);
}

// One triangle (CanBlit) as SDL_SW_BlitTriangle draws it, within `clip`.
void BlitTriangle(SDL_Surface* surface, const SDL_Rect& clip, const RgbaImage& image, SDL_BlendMode blend,
                  const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2,
                  std::vector<std::ptrdiff_t>& columns) {
  const SDL_Vertex* const v[3] = {&v0, &v1, &v2};
  const SDL_Color c = v0.color;
  Point s[3];
  TexelCorners(image, v, s);
  // A tint of 255 leaves a channel as it is, so one tinting covers colour and alpha alike.
  const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
  const Shade shade = blend == SDL_BLENDMODE_NONE ? (tinted ? Shade::kTintedCopy : Shade::kCopy)
                                                  : (tinted ? Shade::kTintedBlend : Shade::kBlend);
  const Tint tint{c.r, c.g, c.b, c.a};
  if (shade == Shade::kTintedBlend && c.a == 0) return;  // blends nothing into any pixel

  TriangleRaster t;
  if (!t.Start(clip, v0, v1, v2)) return;
  const std::int64_t area = t.area;
  const std::int64_t s2xArea = s[2].x * area, s2yArea = s[2].y * area;
  const std::int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x;
  const std::int64_t s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
  const std::int64_t texStepX = t.stepX[0] * s20x + t.stepX[1] * s21x;
  const std::int64_t texStepY = t.stepX[0] * s20y + t.stepX[1] * s21y;
  const SteppedQuotient across(texStepX, area), down(texStepY, area);
  const std::uint8_t* texels = image.pixels.data();
  const std::ptrdiff_t texPitch = static_cast<std::ptrdiff_t>(image.width) * 4;

  // Upright (the sky, a hill, a cloud): the texel column stays the same down the triangle and the texel
  // row across it, so the columns are stepped once, and a copied row that shows the same texel row over
  // the same span as the row above it is that row again.
  const std::int64_t rowStepU = t.stepY[0] * s20x + t.stepY[1] * s21x;
  if (texStepY == 0 && rowStepU == 0) {
    columns.resize(static_cast<std::size_t>(t.rect.w));
    QuotientWalk u(t.row[0] * s20x + t.row[1] * s21x + s2xArea, across);
    for (std::ptrdiff_t& column : columns) {
      column = static_cast<std::ptrdiff_t>(u.q) * 4;
      u.Next(across);
    }
    const bool plainCopy = shade == Shade::kCopy || shade == Shade::kTintedCopy;
    std::int64_t lastLo = -1, lastHi = -1;
    std::ptrdiff_t lastTexelRow = -1;
    int lastY = -2;
    t.Rows([&](int y, std::int64_t lo, std::int64_t hi) {
      const std::int64_t nv =
          (t.row[0] + lo * t.stepX[0]) * s20y + (t.row[1] + lo * t.stepX[1]) * s21y + s2yArea;
      const std::ptrdiff_t texelRow = (nv / area) * texPitch;
      std::uint8_t* d = t.RowStart(surface, y) + lo * 4;
      const std::int64_t n = hi - lo + 1;
      if (plainCopy && y == lastY + 1 && lo == lastLo && hi == lastHi && texelRow == lastTexelRow) {
        std::memcpy(d, d - surface->pitch, static_cast<std::size_t>(n) * 4);
        lastY = y;
        return;
      }
      lastY = y;
      lastLo = lo;
      lastHi = hi;
      lastTexelRow = texelRow;
      const std::ptrdiff_t* cols = columns.data() + lo;
      WithShade(shade, [&](auto kind) { ShadeColumns<kind.value>(d, n, texels + texelRow, cols, tint); });
    });
    return;
  }
  t.Rows([&](int y, std::int64_t lo, std::int64_t hi) {
    const std::int64_t w0 = t.row[0] + lo * t.stepX[0], w1 = t.row[1] + lo * t.stepX[1];
    const std::int64_t nu = w0 * s20x + w1 * s21x + s2xArea, nv = w0 * s20y + w1 * s21y + s2yArea;
    const std::ptrdiff_t at = (nv / area) * texPitch + (nu / area) * 4;
    const std::int64_t ur = nu % area, vr = nv % area;
    std::uint8_t* d = t.RowStart(surface, y) + lo * 4;
    const std::int64_t n = hi - lo + 1;
    WithShade(shade, [&](auto kind) {
      ShadeRow<kind.value>(d, n, texels, at, ur, vr, across, down, texPitch, tint);
    });
  });
}

// Whether an untextured triangle is one this file fills as SDL would: within reach; blended, only
// where SDL's blitter rounds as the one matched here.
bool CanFill(SDL_BlendMode blend, const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2) {
  return (blend == SDL_BLENDMODE_NONE || kBlendsLikeSdlBlitter) && WithinReach(v0) && WithinReach(v1) &&
         WithinReach(v2);
}

// One untextured triangle (CanFill) as SDL_SW_FillTriangle draws it, within `clip`: a colour of its
// own at each pixel where its corners' colours differ (a card's soft edge), one colour where they do
// not. Blending, SDL fills the triangle into a clear picture of its box and blends that onto the frame
// with its per-pixel-alpha blitter.
void FillTriangle(SDL_Surface* surface, const SDL_Rect& clip, SDL_BlendMode blend, const SDL_Vertex& v0,
                  const SDL_Vertex& v1, const SDL_Vertex& v2) {
  const bool uniform = SameColor(v0.color, v1.color) && SameColor(v1.color, v2.color);
  const bool written = blend == SDL_BLENDMODE_NONE;
  if (uniform && !written && v0.color.a == 0) return;
  TriangleRaster t;
  if (!t.Start(clip, v0, v1, v2)) return;
  if (uniform) {
    const SDL_Color c = v0.color;
    const std::uint8_t colour[4] = {c.r, c.g, c.b, c.a};
    t.Rows([&](int y, std::int64_t lo, std::int64_t hi) {
      std::uint8_t* d = t.RowStart(surface, y) + lo * 4;
      std::uint8_t* const end = d + (hi - lo + 1) * 4;
      for (; d != end; d += 4) {
        if (written)
          std::memcpy(d, colour, 4);
        else
          BlendLikeSdlBlitter(colour, d);
      }
    });
    return;
  }
  const std::uint8_t channels[4][3] = {{v0.color.r, v1.color.r, v2.color.r},
                                       {v0.color.g, v1.color.g, v2.color.g},
                                       {v0.color.b, v1.color.b, v2.color.b},
                                       {v0.color.a, v1.color.a, v2.color.a}};
  // Each channel as SDL computes it at a pixel, (w0 c0 + w1 c1 + w2 c2) / area, stepped along a row.
  auto mix = [&](const std::int64_t w[3], int k) {
    return w[0] * channels[k][0] + w[1] * channels[k][1] + w[2] * channels[k][2];
  };
  const SteppedQuotient steps[4] = {{mix(t.stepX, 0), t.area},
                                    {mix(t.stepX, 1), t.area},
                                    {mix(t.stepX, 2), t.area},
                                    {mix(t.stepX, 3), t.area}};
  t.Rows([&](int y, std::int64_t lo, std::int64_t hi) {
    const std::int64_t w[3] = {t.row[0] + lo * t.stepX[0], t.row[1] + lo * t.stepX[1],
                               t.row[2] + lo * t.stepX[2]};
    QuotientWalk ch[4] = {
        {mix(w, 0), steps[0]}, {mix(w, 1), steps[1]}, {mix(w, 2), steps[2]}, {mix(w, 3), steps[3]}};
    std::uint8_t* d = t.RowStart(surface, y) + lo * 4;
    std::uint8_t* const end = d + (hi - lo + 1) * 4;
    for (; d != end; d += 4) {
      const std::uint8_t colour[4] = {static_cast<std::uint8_t>(ch[0].q), static_cast<std::uint8_t>(ch[1].q),
                                      static_cast<std::uint8_t>(ch[2].q), static_cast<std::uint8_t>(ch[3].q)};
      if (written)
        std::memcpy(d, colour, 4);
      else
        BlendLikeSdlBlitter(colour, d);
      for (int k = 0; k < 4; ++k)
        ch[k].Next(steps[k]);
    }
  });
}

// Whether SDL_RenderGeometry takes triangle `prev` with the triangle after it, `cur`, for an upright
// rectangle of one colour (and copies a rectangle of the texture instead of drawing the two).
bool IsUprightPair(const SDL_Vertex* vs, const int prev[3], const int cur[3]) {
  int shared = 0;
  for (int j = 0; j < 3; ++j)
    shared += (prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2]) ? 1 : 0;
  if (shared != 2) return false;
  const int k0 = cur[0], k1 = cur[1], k2 = cur[2];
  const float x0 = vs[k0].position.x, y0 = vs[k0].position.y, x1 = vs[k1].position.x, y1 = vs[k1].position.y;
  const float x2 = vs[k2].position.x, y2 = vs[k2].position.y;
  int a = 0, b = 0;
  if (x0 <= x1 && y0 <= y1)
    a = (x0 <= x2 && y0 <= y2) ? k0 : k2;
  else
    a = (x1 <= x2 && y1 <= y2) ? k1 : k2;
  if (x0 >= x1 && y0 >= y1)
    b = (x0 >= x2 && y0 >= y2) ? k0 : k2;
  else
    b = (x1 >= x2 && y1 >= y2) ? k1 : k2;
  const int c = (k0 != a && k0 != b) ? k0 : (k1 != a && k1 != b) ? k1 : k2;
  const int c2 = (prev[0] != a && prev[0] != b)   ? prev[0]
                 : (prev[1] != a && prev[1] != b) ? prev[1]
                                                  : prev[2];
  const SDL_FPoint pa = vs[a].position, pb = vs[b].position;
  auto square = [&](const SDL_FPoint& pc) {
    return (pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x);
  };
  if (!square(vs[c].position) || !square(vs[c2].position)) return false;
  return SameColor(vs[a].color, vs[b].color) && SameColor(vs[a].color, vs[c].color) &&
         SameColor(vs[a].color, vs[c2].color);
}

// The gathered triangles written within one horizontal band of the picture's clip rectangle (of
// `bands` equal ones), with the drawing thread's own room for an upright triangle's columns.
struct BandJob {
  SDL_Surface* surface;
  SDL_Rect clip;
  bool textured;
  const RgbaImage* image;
  SDL_BlendMode blend;
  const SDL_Vertex* vertices;
  FastTriangleScratch* scratch;
  int bands;

  static void Draw(void* context, int band, int thread) {
    const auto& job = *static_cast<const BandJob*>(context);
    SDL_Rect clip = job.clip;
    const int top = clip.y + clip.h * band / job.bands, bottom = clip.y + clip.h * (band + 1) / job.bands;
    clip.y = top;
    clip.h = bottom - top;
    if (clip.h <= 0) return;
    std::vector<std::ptrdiff_t>& columns = job.scratch->columns[static_cast<std::size_t>(thread)];
    for (const int* tri : job.scratch->gathered) {
      const SDL_Vertex &a = job.vertices[tri[0]], &b = job.vertices[tri[1]], &c = job.vertices[tri[2]];
      if (job.textured)
        BlitTriangle(job.surface, clip, *job.image, job.blend, a, b, c, columns);
      else
        FillTriangle(job.surface, clip, job.blend, a, b, c);
    }
  }
};

// Bands per drawing thread: enough that a tower crowded into the lower half is shared out evenly.
constexpr int kBandsPerThread = 6;
// Gathered triangles whose boxes cover fewer pixels are written by the calling thread alone.
constexpr double kPixelsWorthBands = 150000;

}  // namespace

bool CopiesSdl(const SDL_version& running) {
  return running.major == kCopiedSdl.major && running.minor == kCopiedSdl.minor &&
         running.patch == kCopiedSdl.patch;
}

SDL_version RunningSdl() {
  SDL_version running{};
  SDL_GetVersion(&running);
  return running;
}

void DrawTrianglesLikeSdl(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Texture* texture,
                          const RgbaImage* image, SDL_BlendMode blend, const SDL_Vertex* vertices,
                          int vertexCount, const int* indices, int indexCount, FastTriangleScratch& scratch,
                          BandWorkers* workers) {
  // Untextured triangles blend as the renderer's drawing does.
  if (!texture) SDL_GetRenderDrawBlendMode(renderer, &blend);
  // Whatever SDL itself would refuse or draw through other state, it draws (or refuses) as a whole.
  bool ours = scratch.sdlCopied && surface && surface->format->format == SDL_PIXELFORMAT_RGBA32 &&
              indexCount % 3 == 0 && (blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND) &&
              (!texture || (image && image->width > 0 && image->height > 0)) &&
              SDL_RenderIsClipEnabled(renderer) == SDL_FALSE;
  if (ours) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_Rect view;
    SDL_RenderGetViewport(renderer, &view);
    ours = sx == 1 && sy == 1 && view.x == 0 && view.y == 0 && SDL_GetRenderTarget(renderer) == nullptr;
  }
  if (ours && texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    ours = w == image->width && h == image->height;
    for (int i = 0; ours && i < vertexCount; ++i) {
      const SDL_FPoint uv = vertices[i].tex_coord;
      ours = uv.x >= 0 && uv.y >= 0 && uv.x <= 1 && uv.y <= 1;
    }
  }
  for (int i = 0; ours && i < indexCount; ++i)
    ours = indices[i] >= 0 && indices[i] < vertexCount;
  if (!ours) {
    SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
    return;
  }
  // Triangles to be written here are gathered until SDL must draw something, then written, in bands
  // at once when there are enough of them; SDL's own drawing is queued, and must be done first.
  SDL_Rect clip;
  SDL_GetClipRect(surface, &clip);
  clip = Intersect(clip, SDL_Rect{0, 0, surface->w, surface->h});
  BandJob job{surface, clip, texture != nullptr, image, blend, vertices, &scratch, 1};
  bool queued = true;
  double gatheredPixels = 0;
  auto writeGathered = [&] {
    if (scratch.gathered.empty()) return;
    if (queued) SDL_RenderFlush(renderer);
    queued = false;
    // Small triangles are not worth handing out: below some 10^5 pixels, one thread is as quick.
    const bool inBands = workers && workers->Threads() > 1 && gatheredPixels >= kPixelsWorthBands &&
                         scratch.columns.size() >= static_cast<std::size_t>(workers->Threads());
    gatheredPixels = 0;
    job.bands = inBands ? workers->Threads() * kBandsPerThread : 1;
    if (inBands)
      workers->Run(&BandJob::Draw, &job, job.bands);
    else
      BandJob::Draw(&job, 0, 0);
    scratch.gathered.clear();
  };
  auto bySdl = [&](const int* first, int count) {
    writeGathered();
    SDL_RenderGeometry(renderer, texture, vertices, vertexCount, first, count);
    queued = true;
  };
  auto take = [&](const int* tri) {
    const SDL_Vertex &a = vertices[tri[0]], &b = vertices[tri[1]], &c = vertices[tri[2]];
    if (texture ? CanBlit(*image, a, b, c) : CanFill(blend, a, b, c)) {
      scratch.gathered.push_back(tri);
      // Its box on the picture, roughly: what it may cost.
      auto span = [](float p, float q, float r, int lo, int hi) {
        const float from = std::clamp(std::min({p, q, r}), static_cast<float>(lo), static_cast<float>(hi));
        const float to = std::clamp(std::max({p, q, r}), static_cast<float>(lo), static_cast<float>(hi));
        return static_cast<double>(to - from);
      };
      gatheredPixels += span(a.position.x, b.position.x, c.position.x, clip.x, clip.x + clip.w) *
                        span(a.position.y, b.position.y, c.position.y, clip.y, clip.y + clip.h);
    } else {
      bySdl(tri, 3);
    }
  };
  const int* prev = nullptr;
  for (int i = 0; i < indexCount; i += 3) {
    const int* cur = indices + i;
    if (!prev) {
      prev = cur;
      continue;
    }
    if (IsUprightPair(vertices, prev, cur)) {
      // SDL fills an untextured rectangle blended whatever the drawing's blend mode, and leaves the
      // drawing blended for the rest of the call: in a written batch the triangles after it blend too.
      // From the rectangle on, such a batch is SDL's.
      if (!texture && blend == SDL_BLENDMODE_NONE) {
        bySdl(prev, static_cast<int>(indices + indexCount - prev));
        return;
      }
      const int pair[6] = {prev[0], prev[1], prev[2], cur[0], cur[1], cur[2]};
      bySdl(pair, 6);
      prev = nullptr;
    } else {
      take(prev);
      prev = cur;
    }
  }
  if (prev) take(prev);
  writeGathered();
}

}  // namespace tt
