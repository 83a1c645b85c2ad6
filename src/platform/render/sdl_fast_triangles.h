#pragma once
// Triangles written straight into the picture of an SDL software renderer, pixel for pixel as SDL's own
// rasteriser writes them (the same corner rounding, top-left rule, nearest texel and blend arithmetic),
// several times faster: SDL divides twice and unpacks a pixel format for every pixel of a turned,
// blended triangle, which at 1080x1920 costs about half a millisecond a food piece, and fills a blended
// shape through a temporary picture of its box. One difference, a mend: a triangle of millions of
// pixels (a zoomed backdrop hill), whose texture SDL shifts by a 32-bit overflow, shows its texture
// where the window's GPU renderer shows it. Only the SDL release it copies runs it; on any other, SDL
// draws. Only the offscreen picture is drawn here; a window's GPU renderer never is.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/assets/rgba_image.h"
#include "platform/render/band_workers.h"

namespace tt {

// The release of SDL whose software renderer this arithmetic copies: the identity tests pass on it.
// Another release, a patch one too, may round, pair or clip otherwise, so there SDL draws everything
// itself (slower, and SDL's picture).
inline constexpr SDL_version kCopiedSdl{2, 26, 5};
bool CopiesSdl(const SDL_version& running);
// The SDL the process runs on (SDL_GetVersion), which may be another than it was built with.
SDL_version RunningSdl();

// Room the drawing reuses from call to call (a frame allocates nothing once it has grown): the
// triangles gathered to be written, and for each drawing thread one texel place per screen column of
// an upright triangle; and whether the SDL running is the one copied, asked once.
struct FastTriangleScratch {
  explicit FastTriangleScratch(int threads = 1, const SDL_version& running = RunningSdl())
      : columns(static_cast<std::size_t>(threads)), sdlCopied(CopiesSdl(running)) {
    gathered.reserve(4096);
    for (std::vector<std::ptrdiff_t>& c : columns)
      c.reserve(4096);
  }
  std::vector<const int*> gathered;
  std::vector<std::vector<std::ptrdiff_t>> columns;
  bool sdlCopied = true;  // false: every call is SDL_RenderGeometry's own
};

// Draws `indexCount` indices of `vertices` onto `surface`, the RGBA32 picture `renderer` draws into when
// it has no render target, as SDL_RenderGeometry would: with `texture` (its pixels `image`, an RGBA32
// picture of the texture's size) in the texture's blend mode `blend`, or without a texture (both null)
// as the renderer's drawing blends. Pairs of triangles that make an upright rectangle, triangles of
// more than one colour, other blend modes and anything else this arithmetic does not match are handed
// to SDL_RenderGeometry itself, in order; so is the whole call on an SDL other than kCopiedSdl. With
// `workers`, many triangles are written band by band at once.
void DrawTrianglesLikeSdl(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Texture* texture,
                          const RgbaImage* image, SDL_BlendMode blend, const SDL_Vertex* vertices,
                          int vertexCount, const int* indices, int indexCount, FastTriangleScratch& scratch,
                          BandWorkers* workers = nullptr);

}  // namespace tt
