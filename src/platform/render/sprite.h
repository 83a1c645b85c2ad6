#pragma once
// A picture to draw: a rectangle of a texture (a whole picture, or one cell of an atlas), its size in
// world units (pixels per unit) and its pivot (0..1 from the bottom-left of the rectangle; the object's
// position sits on the pivot).
#include "platform/engine/math.h"
#include "platform/render/texture_store.h"

namespace tt {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // pixels, from the top-left corner of the texture
  friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

struct Sprite {
  TextureId texture = kNoTexture;
  PixelRect rect;
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};

  // The whole texture; an unknown texture gives an empty rectangle.
  static Sprite FromTexture(TextureId texture, float pixelsPerUnit = 100);
  static Sprite FromCell(TextureId texture, PixelRect cell, float pixelsPerUnit = 100);

  // World units at scale 1.
  Vec2 size() const;
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace tt
