#pragma once
// The pictures of the background layers, drawn once per run from a few sines and circles. Each repeats
// seamlessly from its right edge to its left, so copies laid side by side read as one endless band.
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
// Soft white clouds scattered over a tall band of sky, the rest transparent.
BackdropPicture CloudsPicture();

}  // namespace tt
