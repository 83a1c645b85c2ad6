#pragma once
// The pictures of the background layers, drawn once per run from a few sines and circles. Each repeats
// seamlessly from its right edge to its left, so copies laid side by side read as one endless band.
#include <span>

#include "platform/render/sprite.h"
#include "platform/render/texture_store.h"

namespace tt {

struct BackdropPicture {
  TextureId texture = kNoTexture;
  float pixelsPerUnit = 1;
  float width = 0, height = 0;  // world units
};

// Every layer is this many world units wide: wider than the view of any window shape at the start.
inline constexpr float kBackdropWidth = 24;

// Rolling hills, filled solid below their outline to the picture's bottom edge.
BackdropPicture FarHillsPicture();
BackdropPicture NearHillsPicture();
// The clouds are drawn one by one, each from the same picture of one cloud at its own size, so each is
// as sharp as the picture, whatever its size; the band they are scattered over repeats like the hills.
inline constexpr float kCloudBandHeight = 18;
struct CloudPlace {
  float x, y;  // where the cloud stands (its base's bottom is a quarter of its size lower), from the
               // band's bottom-left
  float size;  // its scale
};
std::span<const CloudPlace> CloudPlaces();
// One cloud at size 1, about 2.8 by 1.3 world units, with its pivot at the cloud's origin.
Sprite CloudSprite();

}  // namespace tt
