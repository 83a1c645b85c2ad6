// The still leading run of a frame, kept as pictures by the SDL back-end: whatever is drawn first and
// stays the same from frame to frame (the backdrop, the platform, a sleeping tower, and while nothing
// in front of them changes the rest of the frame) is copied from a picture instead of drawn again.
// Each picture is keyed by the cut it shows, so a change anywhere before that cut can never show it.
#include <algorithm>

#include "platform/render/sdl_backend.h"

namespace tt {

namespace {
// Frames a run must stay the same before a base takes it in.
constexpr int kBaseAge = 30;
}  // namespace

int SdlRendererBackend::KeptRun::Find(const DrawList& list) const {
  if (!key) return -1;
  for (std::size_t i = 0; i < list.cuts.size(); ++i)
    if (list.cuts[i].key == *key) return static_cast<int>(i);
  return -1;
}

void SdlRendererBackend::AgeCuts(const DrawList& list) {
  const std::vector<DrawCut>& cuts = list.cuts;
  cutAges_.resize(cuts.size(), 0);
  // A cut's key covers everything before it, so the first change ends the run of equal cuts.
  bool same = true;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    same = same && i < lastCuts_.size() && cuts[i].key == lastCuts_[i];
    cutAges_[i] = same ? cutAges_[i] + 1 : 0;
  }
  lastCuts_.resize(cuts.size());
  for (std::size_t i = 0; i < cuts.size(); ++i)
    lastCuts_[i] = cuts[i].key;
}

std::uint32_t SdlRendererBackend::PutStillRun(const DrawList& list, PixelSize size) {
  AgeCuts(list);
  onScreen_ = nullptr;
  auto lastCutAged = [&](int age) {
    int last = -1;
    while (last + 1 < static_cast<int>(cutAges_.size()) &&
           cutAges_[static_cast<std::size_t>(last + 1)] >= age)
      ++last;
    return last;
  };
  int held[2] = {bases_[0].Find(list), bases_[1].Find(list)};
  const int best = held[1] > held[0] ? 1 : 0;
  // The backdrop goes into a base on its second frame the same, not waiting for the rest: the camera
  // often stands still. While it moves (a zoom, the slide-in) nothing is kept, as nothing would last.
  int baseWant = lastCutAged(kBaseAge);
  if (list.backdrop.batches > 0 && !cutAges_.empty() && cutAges_[0] >= 1) baseWant = std::max(baseWant, 0);
  int newest = best;
  if (baseWant > held[best]) {
    // Drawn into the other base, so that the one it is drawn from stays.
    const int other = 1 - best;
    held[other] = DrawRun(bases_[other], -1, baseWant, &bases_[best], held[best], list, size);
    if (held[other] >= 0) newest = other;
  }
  const int baseHeld = held[newest];
  int topHeld = top_.Find(list);
  const int topWant = lastCutAged(1);
  if (topWant > std::max(baseHeld, topHeld))
    topHeld = topHeld >= baseHeld ? DrawRun(top_, topHeld, topWant, nullptr, -1, list, size)
                                  : DrawRun(top_, -1, topWant, &bases_[newest], baseHeld, list, size);
  const bool useTop = topHeld > baseHeld;
  const int shown = useTop ? topHeld : baseHeld;
  if (shown < 0) {
    Clear(list.clearColor);
    return 0;
  }
  const KeptRun& shownRun = useTop ? top_ : bases_[newest];
  if (onScreen_ != &shownRun) SDL_RenderCopy(renderer_, shownRun.texture, nullptr, nullptr);
  const std::uint32_t end = list.cuts[static_cast<std::size_t>(shown)].index;
  // The UI shapes inside the kept run are on screen through it: their pictures stay.
  for (const ShapePicture& pic : list.pictures) {
    if (list.batches[pic.batch].firstIndex >= end) break;
    if (Picture* kept = FindPicture(pic.key)) kept->used = true;
  }
  return end;
}

int SdlRendererBackend::DrawRun(KeptRun& run, int held, int want, const KeptRun* from, int fromHeld,
                                const DrawList& list, PixelSize size) {
  if (!PrepareRunPicture(run, size)) return -1;
  if (surface_) return DrawRunOnScreen(run, held, want, from, fromHeld, list, size);
  if (SDL_SetRenderTarget(renderer_, run.texture) != 0) {
    stillSupported_ = false;  // drawn every frame from now on, as without pictures
    for (KeptRun* r : {&bases_[0], &bases_[1], &top_})
      r->key.reset();
    return -1;
  }
  std::uint32_t start = 0;
  if (held >= 0) {
    start = list.cuts[static_cast<std::size_t>(held)].index;  // it shows the frame up to there already
  } else if (from && fromHeld >= 0) {
    SDL_RenderCopy(renderer_, from->texture, nullptr, nullptr);
    start = list.cuts[static_cast<std::size_t>(fromHeld)].index;
  } else {
    Clear(list.clearColor);
    if (list.backdrop.batches > 0) ++backdropsDrawn_;
  }
  DrawRange(list, start, list.cuts[static_cast<std::size_t>(want)].index, size);
  SDL_SetRenderTarget(renderer_, nullptr);
  run.key = list.cuts[static_cast<std::size_t>(want)].key;
  ++stillRunsDrawn_;
  return want;
}

int SdlRendererBackend::DrawRunOnScreen(KeptRun& run, int held, int want, const KeptRun* from, int fromHeld,
                                        const DrawList& list, PixelSize size) {
  // The offscreen picture is where turned pieces are drawn fast (sdl_fast_triangles.h); SDL would draw
  // them into a render target slowly. So the run is drawn there, from what it starts with, and then
  // copied into its picture: the same pixels, as the screen and the picture have the same format.
  std::uint32_t start = 0;
  const KeptRun* base = held >= 0 ? &run : from && fromHeld >= 0 ? from : nullptr;
  if (base) {
    if (onScreen_ != base) SDL_RenderCopy(renderer_, base->texture, nullptr, nullptr);
    start = list.cuts[static_cast<std::size_t>(held >= 0 ? held : fromHeld)].index;
  } else {
    Clear(list.clearColor);
    if (list.backdrop.batches > 0) ++backdropsDrawn_;
  }
  DrawRange(list, start, list.cuts[static_cast<std::size_t>(want)].index, size);
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateTexture(run.texture, nullptr, surface_->pixels, surface_->pitch) != 0) {
    run.key.reset();
    onScreen_ = nullptr;
    return -1;
  }
  run.key = list.cuts[static_cast<std::size_t>(want)].key;
  onScreen_ = &run;
  ++stillRunsDrawn_;
  return want;
}

bool SdlRendererBackend::PrepareRunPicture(KeptRun& run, PixelSize size) {
  if (!stillSupported_ || size.width <= 0 || size.height <= 0) return false;
  int w = 0, h = 0;
  if (run.texture) SDL_QueryTexture(run.texture, nullptr, nullptr, &w, &h);
  if (run.texture && w == size.width && h == size.height) return true;
  if (run.texture) SDL_DestroyTexture(run.texture);
  run.key.reset();
  run.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
  if (!run.texture) {
    stillSupported_ = false;
    return false;
  }
  // Copied one to one and opaque: the frame gets exactly the pixels drawn into it.
  SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeNearest);
  return true;
}

void SdlRendererBackend::ForgetKeptPictures() {
  // After a reset even the textures themselves may be gone: everything is made again when next used.
  for (KeptRun* r : {&bases_[0], &bases_[1], &top_}) {
    if (r->texture) SDL_DestroyTexture(r->texture);
    *r = {};
  }
  lastCuts_.clear();
  cutAges_.clear();
  for (const Picture& p : pictures_)
    SDL_DestroyTexture(p.texture);
  pictures_.clear();
  seenBefore_.clear();
  seenNow_.clear();
  for (auto& [id, up] : textures_)
    if (up.texture) SDL_DestroyTexture(up.texture);
  textures_.clear();
}

}  // namespace tt
