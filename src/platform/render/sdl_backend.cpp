#include "platform/render/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/log.h"
#include "platform/render/sdl_fast_triangles.h"
#include "platform/render/texture_store.h"

namespace tt {

namespace {
std::string VersionText(const SDL_version& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255));
}
}  // namespace

SdlRendererBackend::SdlRendererBackend(SDL_Renderer* renderer, SDL_Surface* surface, std::string description)
    : renderer_(renderer), surface_(surface), description_(std::move(description)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  stillSupported_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
  // A game scene's frame holds about 12,000 vertices, a few hundred cuts and some dozens of pictures:
  // room for them from the start, so a frame that draws more than any before it (a new piece, a longer
  // hint) does not ask the heap mid-game.
  vertices_.reserve(1 << 14);
  indices_.reserve(1 << 15);
  lastCuts_.reserve(1024);
  cutAges_.reserve(1024);
  pictures_.reserve(128);
  seenBefore_.reserve(128);
  seenNow_.reserve(128);
  shifted_.reserve(1024);
  // Offscreen, triangles are written by our own loop, in bands on a few threads when there are many.
  if (surface_) {
    bandWorkers_ = std::make_unique<BandWorkers>(OffscreenBandHelpers());
    const SDL_version running = RunningSdl();
    fastScratch_ = FastTriangleScratch(bandWorkers_->Threads(), running);
    if (!fastScratch_.sdlCopied)
      Log("drawing: SDL " + VersionText(running) + " runs here, not the " + VersionText(kCopiedSdl) +
          " whose triangles the offscreen picture copies; SDL draws them itself");
  }
  // A GPU may lose what its render targets hold (a phone's graphics context reset): the kept pictures
  // are drawn again then.
  if (!surface_) SDL_AddEventWatch(&SdlRendererBackend::WatchResets, this);
}

int SdlRendererBackend::WatchResets(void* self, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
    static_cast<SdlRendererBackend*>(self)->targetsLost_ = true;
  return 0;
}

SdlRendererBackend::~SdlRendererBackend() {
  if (!surface_) SDL_DelEventWatch(&SdlRendererBackend::WatchResets, this);
  for (KeptRun* run : {&bases_[0], &bases_[1], &top_})
    if (run->texture) SDL_DestroyTexture(run->texture);
  for (const Picture& p : pictures_)
    SDL_DestroyTexture(p.texture);
  for (auto& [id, up] : textures_)
    if (up.texture) SDL_DestroyTexture(up.texture);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

PixelSize SdlRendererBackend::OutputSize() {
  PixelSize s;
  SDL_GetRendererOutputSize(renderer_, &s.width, &s.height);
  return s;
}

SDL_Texture* SdlRendererBackend::TextureFor(TextureId id) {
  const RgbaImage* img = Textures::Get(id);
  Uploaded& up = textures_[id];
  if (!img || IsEmpty(*img)) {
    if (up.texture) SDL_DestroyTexture(up.texture);
    up = {};
    return nullptr;
  }
  const std::uint64_t version = Textures::Version(id);
  if (up.texture && up.version == version) return up.texture;
  int w = 0, h = 0;
  if (up.texture) SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
  if (!up.texture || w != img->width || h != img->height) {
    if (up.texture) SDL_DestroyTexture(up.texture);
    up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img->width,
                                   img->height);
    if (!up.texture) return nullptr;
    SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(up.texture, nullptr, img->pixels.data(), img->width * 4);
  up.version = version;
  up.opaque = true;
  for (std::size_t i = 3; i < img->pixels.size() && up.opaque; i += 4)
    up.opaque = img->pixels[i] == 255;
  return up.texture;
}

void SdlRendererBackend::Draw(const DrawList& list) {
  if (targetsLost_.exchange(false)) ForgetKeptPictures();
  const PixelSize size = OutputSize();
  const float height = static_cast<float>(size.height);
  vertices_.resize(list.vertices.size());
  for (std::size_t i = 0; i < list.vertices.size(); ++i) {
    const DrawVertex& v = list.vertices[i];
    // Our screen space counts y upwards from the bottom; SDL counts it downwards from the top.
    vertices_[i] = SDL_Vertex{{v.position.x, height - v.position.y},
                              {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                              {v.uv.x, v.uv.y}};
  }
  indices_.assign(list.indices.begin(), list.indices.end());
  const std::uint32_t from = PutStillRun(list, size);
  DrawRange(list, from, static_cast<std::uint32_t>(list.indices.size()), size);
  ForgetUnusedPictures();
}

void SdlRendererBackend::DrawRange(const DrawList& list, std::uint32_t from, std::uint32_t to,
                                   PixelSize size) {
  auto picture = list.pictures.begin();
  for (std::size_t b = 0; b < list.batches.size(); ++b) {
    const DrawBatch& batch = list.batches[b];
    const std::uint32_t first = std::max(from, batch.firstIndex);
    const std::uint32_t last = std::min(to, batch.firstIndex + batch.indexCount);
    if (first >= last) continue;
    while (picture != list.pictures.end() && picture->batch < b)
      ++picture;
    const bool whole = first == batch.firstIndex && last == batch.firstIndex + batch.indexCount;
    if (whole && picture != list.pictures.end() && picture->batch == b) {
      DrawPicture(list, *picture, size);
    } else {
      DrawTriangles(list, b, first, last);
    }
  }
}

void SdlRendererBackend::DrawPicture(const DrawList& list, const ShapePicture& pic, PixelSize size) {
  const SDL_Rect place{pic.x, size.height - pic.y - pic.height, pic.width, pic.height};
  Picture* kept = FindPicture(pic.key);
  if (!kept) {
    const bool seen = std::find(seenBefore_.begin(), seenBefore_.end(), pic.key) != seenBefore_.end();
    seenNow_.push_back(pic.key);
    if (!seen || !stillSupported_ || pic.width <= 0 || pic.height <= 0) {
      DrawBatchAt(list, pic.batch);
      return;
    }
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pic.width, pic.height);
    // The shape may be drawn into the still run's picture rather than onto the screen.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (!tex || SDL_SetRenderTarget(renderer_, tex) != 0) {
      if (tex) SDL_DestroyTexture(tex);
      DrawBatchAt(list, pic.batch);
      return;
    }
    // The shape's own triangles, shifted by whole pixels, written as they are (not blended) over a
    // clear picture: copied with blending, the picture puts the same pixels on the frame as they would.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    const DrawBatch& batch = list.batches[pic.batch];
    const std::uint32_t end = pic.batch + 1 < list.batches.size()
                                  ? list.batches[pic.batch + 1].firstVertex
                                  : static_cast<std::uint32_t>(vertices_.size());
    shifted_.assign(vertices_.begin() + batch.firstVertex, vertices_.begin() + end);
    for (SDL_Vertex& v : shifted_) {
      v.position.x -= static_cast<float>(place.x);
      v.position.y -= static_cast<float>(place.y);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, shifted_.data(), static_cast<int>(shifted_.size()),
                       indices_.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    pictures_.push_back({pic.key, tex, false});
    kept = &pictures_.back();
    ++picturesDrawn_;
  }
  kept->used = true;
  SDL_RenderCopy(renderer_, kept->texture, nullptr, &place);
}

SdlRendererBackend::Picture* SdlRendererBackend::FindPicture(std::uint64_t key) {
  for (Picture& p : pictures_)
    if (p.key == key) return &p;
  return nullptr;
}

void SdlRendererBackend::ForgetUnusedPictures() {
  std::erase_if(pictures_, [](Picture& p) {
    if (!p.used) SDL_DestroyTexture(p.texture);
    return !std::exchange(p.used, false);
  });
  std::swap(seenBefore_, seenNow_);
  seenNow_.clear();
}

void SdlRendererBackend::Clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlRendererBackend::DrawBatchAt(const DrawList& list, std::size_t b) {
  const DrawBatch& batch = list.batches[b];
  DrawTriangles(list, b, batch.firstIndex, batch.firstIndex + batch.indexCount);
}

void SdlRendererBackend::DrawTriangles(const DrawList& list, std::size_t b, std::uint32_t firstIndex,
                                       std::uint32_t endIndex) {
  const DrawBatch& batch = list.batches[b];
  if (endIndex <= firstIndex) return;
  const std::uint32_t end = b + 1 < list.batches.size() ? list.batches[b + 1].firstVertex
                                                        : static_cast<std::uint32_t>(vertices_.size());
  SDL_Texture* tex = batch.texture == kNoTexture ? nullptr : TextureFor(batch.texture);
  if (batch.texture != kNoTexture && !tex) return;  // a removed picture draws nothing
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (tex) {
    // An opaque picture drawn without a see-through tint covers what is under it: the same pixels as
    // blending, without the software renderer's cost of blending each one (the sky is the whole screen).
    bool opaque = textures_[batch.texture].opaque;
    for (std::uint32_t v = batch.firstVertex; opaque && v < end; ++v)
      opaque = vertices_[v].color.a == 255;
    blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(tex, blend);
  }
  const SDL_Vertex* first = vertices_.data() + batch.firstVertex;
  const int count = static_cast<int>(end - batch.firstVertex);
  // Onto the offscreen picture itself, triangles are written by our own loop rather than by SDL,
  // which is slow at turned and blended ones; the same pixels. (Kept runs are drawn there too; only UI
  // pictures are drawn by SDL into render targets.)
  if (surface_ && !SDL_GetRenderTarget(renderer_)) {
    const RgbaImage* image = tex ? Textures::Get(batch.texture) : nullptr;
    if (!tex || image) {
      DrawTrianglesLikeSdl(renderer_, surface_, tex, image, blend, first, count, indices_.data() + firstIndex,
                           static_cast<int>(endIndex - firstIndex), fastScratch_, bandWorkers_.get());
      return;
    }
  }
  SDL_RenderGeometry(renderer_, tex, first, count, indices_.data() + firstIndex,
                     static_cast<int>(endIndex - firstIndex));
}

RgbaImage SdlRendererBackend::ReadPixels() {
  const PixelSize size = OutputSize();
  RgbaImage img(size.width, size.height);
  if (IsEmpty(img)) return img;
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), size.width * 4);
  for (std::size_t i = 3; i < img.pixels.size(); i += 4)
    img.pixels[i] = 255;  // the frame is opaque
  return img;
}

void SdlRendererBackend::Present() {
  SDL_RenderPresent(renderer_);
}

std::unique_ptr<RenderBackend> CreateOffscreenBackend(int width, int height, std::string* error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = std::string("cannot make an offscreen picture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    if (error) *error = std::string("cannot start the offscreen renderer: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<SdlRendererBackend>(
      renderer, surface,
      "offscreen software renderer " + std::to_string(width) + "x" + std::to_string(height));
}

}  // namespace tt
