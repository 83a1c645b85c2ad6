#pragma once
// Shapes as triangles for the draw list, in screen pixels. Filled shapes are convex outlines whose edge
// is softened over `feather` pixels (half inside, half outside the outline), so they look smooth on a
// renderer without anti-aliasing.
#include <array>
#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"

namespace tt {

inline constexpr float kDefaultFeather = 1.0f;

// Fills a convex outline given in either winding. `colors` has one entry per point.
void FillConvex(DrawList& list, std::span<const Vec2> points, std::span<const Color> colors,
                float feather = kDefaultFeather);
void FillConvex(DrawList& list, std::span<const Vec2> points, Color color, float feather = kDefaultFeather);

// The outline of a rectangle with rounded corners, counter-clockwise; the radius is clamped to half the
// shorter side, and each corner gets `cornerSegments` straight pieces.
std::vector<Vec2> RoundedRectOutline(Vec2 min, Vec2 max, float radius, int cornerSegments);
// The same into `out` (cleared first), which keeps its memory from call to call.
void RoundedRectOutline(Vec2 min, Vec2 max, float radius, int cornerSegments, std::vector<Vec2>& out);

// Straight pieces per rounded corner for a radius in pixels: fine enough to look round, no more.
int CornerSegmentsFor(float radiusPixels);

// A wedge from `a` (width `widthA`) to `b` (width `widthB`), with half-circle caps of `capVertices`
// extra points at each end (0: square ends). `along` gives each point's place from a (0) to b (1), to
// blend the colours.
struct LineOutline {
  std::vector<Vec2> points;
  std::vector<float> along;
};
LineOutline WedgeOutline(Vec2 a, Vec2 b, float widthA, float widthB, int capVertices);
void WedgeOutline(Vec2 a, Vec2 b, float widthA, float widthB, int capVertices, LineOutline& out);

// A textured quad: corners bottom-left, bottom-right, top-right, top-left (screen pixels), showing the
// `source` rectangle of a texture of the given size.
void TexturedQuad(DrawList& list, TextureId texture, const std::array<Vec2, 4>& corners, PixelRect source,
                  int textureWidth, int textureHeight, Color tint);

}  // namespace tt
