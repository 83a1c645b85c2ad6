/*
 * Builds sprites from a whole texture or one cell of it, and works out their world size from the
 * pixel rectangle.
 */
#include "platform/render/sprite.h"

namespace tt {

Sprite Sprite::FromTexture(TextureId texture, float pixelsPerUnit) {
  const RgbaImage* img = Textures::Get(texture);
  return FromCell(texture, img ? PixelRect{0, 0, img->width, img->height} : PixelRect{}, pixelsPerUnit);
}

Sprite Sprite::FromCell(TextureId texture, PixelRect cell, float pixelsPerUnit) {
  Sprite s;
  s.texture = texture;
  s.rect = cell;
  s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

Vec2 Sprite::size() const {
  // The field is public and may be zero by now, so the fallback is repeated: 50 pixels then give
  // 0.5 units.
  const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return {static_cast<float>(rect.w) / ppu, static_cast<float>(rect.h) / ppu};
}

}  // namespace tt
