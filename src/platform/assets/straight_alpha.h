#pragma once
// Colour emoji bitmaps come out of the font renderer with their colour premultiplied by alpha, while
// every picture of the game is kept with straight alpha (rgba_image.h). Taken as straight, a
// premultiplied pixel is darkened by its own transparency: a dark rim around every food and a grey smudge
// where a picture has a soft glow.
#include "platform/assets/rgba_image.h"

namespace tt {

// Divides the colour of every partly transparent pixel by its alpha, when the picture can only be
// premultiplied: no colour channel above its alpha anywhere, with some pixel partly transparent. A
// picture with any channel above its alpha is straight already and is left as it was, so this is safe to
// call whichever way a renderer delivers its bitmaps. True when it changed the picture.
bool UnpremultiplyIfPremultiplied(RgbaImage& image);

}  // namespace tt
