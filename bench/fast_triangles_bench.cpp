// Turned food pieces drawn onto a 1080x1920 picture, by SDL's software renderer and by our own loop
// that gives the same bytes: the cost the offscreen frame pays for each piece that moves.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/render/sdl_fast_triangles.h"

namespace tt {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// Eight cells of 128 texels, each a soft-edged round shape on a clear ground, as a food picture is.
RgbaImage FoodLikeAtlas() {
  RgbaImage img(1024, 128);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const float cx = static_cast<float>(x % 128) - 63.5f, cy = static_cast<float>(y) - 63.5f;
      const float edge = 58 - std::sqrt(cx * cx + cy * cy);
      std::uint8_t* p = img.At(x, y);
      p[0] = static_cast<std::uint8_t>(30 * (x / 128));
      p[1] = static_cast<std::uint8_t>(y * 2);
      p[2] = 120;
      p[3] = static_cast<std::uint8_t>(std::clamp(edge * 128, 0.0f, 255.0f));
    }
  return img;
}

// 50 pieces of about 190 pixels, turned every way, over the lower half of the picture.
void PiecesOfATower(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(100, kWidth - 100), y(900, kHeight - 100), turn(0, 6.2832f);
  for (int i = 0; i < 50; ++i) {
    const float cx = x(rng), cy = y(rng), a = turn(rng), h = 95, cs = std::cos(a) * h, sn = std::sin(a) * h;
    const float u0 = static_cast<float>(i % 8) / 8, u1 = u0 + 1.0f / 8;
    const int base = static_cast<int>(vertices.size());
    const SDL_Color white{255, 255, 255, 255};
    vertices.push_back({{cx - cs + sn, cy - sn - cs}, white, {u0, 0}});
    vertices.push_back({{cx + cs + sn, cy + sn - cs}, white, {u1, 0}});
    vertices.push_back({{cx + cs - sn, cy + sn + cs}, white, {u1, 1}});
    vertices.push_back({{cx - cs - sn, cy - sn + cs}, white, {u0, 1}});
    for (int k : {0, 1, 2, 0, 2, 3})
      indices.push_back(base + k);
  }
}

// 0: SDL; 1: our loop on one thread; 2: our loop in bands on the helpers the offscreen frame uses.
void TurnedPieces1080(benchmark::State& state) {
  const bool ours = state.range(0) >= 1;
  BandWorkers workers(state.range(0) == 2 ? OffscreenBandHelpers() : 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  const RgbaImage atlas = FoodLikeAtlas();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           atlas.width, atlas.height);
  SDL_UpdateTexture(texture, nullptr, atlas.pixels.data(), atlas.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  PiecesOfATower(vertices, indices);
  FastTriangleScratch scratch(workers.Threads());
  for (auto _ : state) {
    if (ours)
      DrawTrianglesLikeSdl(renderer, surface, texture, &atlas, SDL_BLENDMODE_BLEND, vertices.data(),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()), scratch, &workers);
    else
      SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                         indices.data(), static_cast<int>(indices.size()));
    SDL_RenderFlush(renderer);
    benchmark::DoNotOptimize(surface->pixels);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(TurnedPieces1080)->ArgName("ours")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
