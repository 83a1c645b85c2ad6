/*
 * Builds outlines for rounded rectangles and wedges, and turns convex outlines and textured
 * rectangles into vertices and triangles of a DrawList. The outline builders only compute points,
 * so a caller can transform them before passing them to FillConvex. That function tidies repeated
 * points and winding itself, which lets the builders emit coinciding points at pointed ends or
 * fully rounded sides. Its working buffers are kept per thread and overwritten by each fill.
 */
#include "platform/render/geometry.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

Vec2 Normalised(Vec2 v) {
  const float m = v.Magnitude();
  return m > 0 ? v * (1 / m) : Vec2{};
}

// Positive for counter-clockwise points with y up, negative for clockwise. The unit square from
// (0, 0) sums to 2 and gives 1.
float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    a += Cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

// Working space of the fills, kept from call to call so that drawing a frame allocates nothing once
// the buffers have grown to the largest shape.
struct FillScratch {
  std::vector<Vec2> points, outward;
  std::vector<Color> colors, single;
};
FillScratch& Scratch() {
  static thread_local FillScratch scratch;
  return scratch;
}

}  // namespace

void FillConvex(DrawList& list, std::span<const Vec2> points, Color color, float feather) {
  // `single` is separate from `colors` because the overload called below clears `colors` while
  // still reading the span passed to it.
  std::vector<Color>& colors = Scratch().single;
  colors.assign(points.size(), color);
  FillConvex(list, points, colors, feather);
}

void FillConvex(DrawList& list, std::span<const Vec2> points, std::span<const Color> colors, float feather) {
  // Drop repeated points (a wedge's pointed end, a zero-radius corner): they have no edge direction.
  FillScratch& scratch = Scratch();
  std::vector<Vec2>& p = scratch.points;
  std::vector<Color>& c = scratch.colors;
  p.clear();
  c.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The limit is on the squared distance, so points closer than 0.01 pixel to the last kept one
    // are dropped. Their colours go with them, which keeps both lists in step.
    if (!p.empty() && (points[i] - p.back()).SqrMagnitude() < 1e-4f) continue;
    p.push_back(points[i]);
    c.push_back(i < colors.size() ? colors[i] : Color{});
  }
  // The outline is closed, so its last point may also repeat the first.
  while (p.size() > 1 && (p.front() - p.back()).SqrMagnitude() < 1e-4f) {
    p.pop_back();
    c.pop_back();
  }
  if (p.size() < 3) return;
  const float area = SignedArea(p);
  if (!(std::abs(area) > 1e-4f)) return;  // nothing to see (or NaN)
  // The normals below point outwards only for counter-clockwise order. The colours are reversed as
  // well, so that each stays with its point.
  if (area < 0) {
    std::reverse(p.begin(), p.end());
    std::reverse(c.begin(), c.end());
  }
  const std::size_t n = p.size();
  // Outward direction at each point, from the normals of its two edges.
  std::vector<Vec2>& out = scratch.outward;
  out.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
    const Vec2 e1 = Normalised(cur - prev), e2 = Normalised(next - cur);
    const Vec2 n1{e1.y, -e1.x}, n2{e2.y, -e2.x};
    Vec2 dir = Normalised(n1 + n2);
    const float cosHalf = dir.x * n1.x + dir.y * n1.y;
    // Keep the softened edge of the same width along both edges, but never spike at a sharp corner.
    dir = dir * (1 / std::max(cosHalf, 0.5f));
    out[i] = dir;
  }
  const float half = std::max(feather, 0.0f) * 0.5f;
  // Vertices base to base + n - 1 form the inner ring at full colour, and the next n the outer
  // ring at alpha 0. A square corner at (0, 0) with feather 1 gets its inner vertex at (0.5, 0.5)
  // and its outer one at (-0.5, -0.5).
  const std::uint32_t base = list.Begin(kNoTexture);
  for (std::size_t i = 0; i < n; ++i)
    list.AddVertex({p[i] - out[i] * half, c[i], {}});
  if (half > 0) {
    for (std::size_t i = 0; i < n; ++i) {
      Color clear = c[i];
      clear.a = 0;
      list.AddVertex({p[i] + out[i] * half, clear, {}});
    }
  }
  // A fan from the first point fills the inside, which works only because the outline is convex.
  for (std::uint32_t i = 1; i + 1 < n; ++i)
    list.AddTriangle(base, base + i, base + i + 1);
  // Two triangles per edge join the rings, and the modulo closes the band. A softened square
  // therefore has 2 + 8 triangles.
  if (half > 0) {
    const auto m = static_cast<std::uint32_t>(n);
    for (std::uint32_t i = 0; i < m; ++i) {
      const std::uint32_t j = (i + 1) % m;
      list.AddTriangle(base + i, base + m + i, base + m + j);
      list.AddTriangle(base + i, base + m + j, base + j);
    }
  }
}

// One segment per 3 pixels of radius, from 2 to 16: 10 pixels give 4, and 48 or more give 16. The
// negated test also sends NaN to 0, meaning a square corner.
int CornerSegmentsFor(float radiusPixels) {
  if (!(radiusPixels > 0.5f)) return 0;
  return std::clamp(static_cast<int>(std::ceil(radiusPixels / 3)), 2, 16);
}

std::vector<Vec2> RoundedRectOutline(Vec2 min, Vec2 max, float radius, int cornerSegments) {
  std::vector<Vec2> out;
  RoundedRectOutline(min, max, radius, cornerSegments, out);
  return out;
}

void RoundedRectOutline(Vec2 min, Vec2 max, float radius, int cornerSegments, std::vector<Vec2>& out) {
  out.clear();
  const float w = max.x - min.x, h = max.y - min.y;
  // A radius of 10 on a 30 x 12 rectangle becomes 6. A radius that is not finite counts as 0.
  radius = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, std::min(std::abs(w), std::abs(h)) * 0.5f);
  if (radius <= 0 || cornerSegments <= 0) {
    out.insert(out.end(), {min, {max.x, min.y}, max, {min.x, max.y}});
    return;
  }
  const Vec2 centres[4] = {{max.x - radius, min.y + radius},
                           {max.x - radius, max.y - radius},
                           {min.x + radius, max.y - radius},
                           {min.x + radius, min.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kPi / 2 + corner * kPi / 2;  // bottom-right corner starts pointing down
    // Both ends of the quarter circle are included, so a corner gives cornerSegments + 1 points,
    // and the straight sides arise by joining one corner's last point to the next one's first.
    for (int s = 0; s <= cornerSegments; ++s) {
      const float a = start + (kPi / 2) * static_cast<float>(s) / static_cast<float>(cornerSegments);
      out.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
    }
  }
}

LineOutline WedgeOutline(Vec2 a, Vec2 b, float widthA, float widthB, int capVertices) {
  LineOutline out;
  WedgeOutline(a, b, widthA, widthB, capVertices, out);
  return out;
}

void WedgeOutline(Vec2 a, Vec2 b, float widthA, float widthB, int capVertices, LineOutline& out) {
  out.points.clear();
  out.along.clear();
  const Vec2 d = Normalised(b - a);
  if (d.x == 0 && d.y == 0) return;  // both points in one place: nothing to draw
  // The direction turned a quarter counter-clockwise, so +n is the left side seen from a to b.
  const Vec2 n{-d.y, d.x};
  const float ra = std::max(widthA, 0.0f) * 0.5f, rb = std::max(widthB, 0.0f) * 0.5f;
  const int caps = std::max(capVertices, 0);
  auto add = [&](Vec2 p, float t) {
    out.points.push_back(p);
    out.along.push_back(t);
  };
  // Counter-clockwise: along the right side from a to b, round b, back along the left side, round a.
  add(a - n * ra, 0);
  add(b - n * rb, 1);
  const float angleOfD = std::atan2(d.y, d.x);
  for (int i = 1; i <= caps; ++i) {
    // Dividing by caps + 1 leaves out both ends of the half circle, which the side points already
    // supply. With 3 caps the points lie at -45, 0 and 45 degrees from the line's direction.
    const float ang = angleOfD - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(caps + 1);
    add({b.x + std::cos(ang) * rb, b.y + std::sin(ang) * rb}, 1);
  }
  add(b + n * rb, 1);
  add(a + n * ra, 0);
  for (int i = 1; i <= caps; ++i) {
    const float ang = angleOfD + kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(caps + 1);
    add({a.x + std::cos(ang) * ra, a.y + std::sin(ang) * ra}, 0);
  }
}

// Source rows count down from the top while the corners start at the bottom, so the two bottom
// corners take v1. A source at x = 64, 32 wide, in a 256 pixel texture spans u from 0.25 to 0.375.
void TexturedQuad(DrawList& list, TextureId texture, const std::array<Vec2, 4>& corners, PixelRect source,
                  int textureWidth, int textureHeight, Color tint) {
  if (textureWidth <= 0 || textureHeight <= 0) return;
  const float u0 = static_cast<float>(source.x) / textureWidth;
  const float u1 = static_cast<float>(source.x + source.w) / textureWidth;
  const float v0 = static_cast<float>(source.y) / textureHeight;  // top of the source
  const float v1 = static_cast<float>(source.y + source.h) / textureHeight;
  const std::uint32_t base = list.Begin(texture);
  list.AddVertex({corners[0], tint, {u0, v1}});
  list.AddVertex({corners[1], tint, {u1, v1}});
  list.AddVertex({corners[2], tint, {u1, v0}});
  list.AddVertex({corners[3], tint, {u0, v0}});
  list.AddTriangle(base, base + 1, base + 2);
  list.AddTriangle(base, base + 2, base + 3);
}

}  // namespace tt
