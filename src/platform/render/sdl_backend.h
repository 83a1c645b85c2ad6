#pragma once
// The SDL renderer under both back-ends: textures from the texture store, triangles from the draw list.
#include <SDL.h>

#include <atomic>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/backend.h"
#include "platform/render/sdl_fast_triangles.h"

namespace tt {

class SdlRendererBackend : public RenderBackend {
 public:
  // Takes ownership of `renderer` (and of `surface`, the offscreen picture, when given).
  SdlRendererBackend(SDL_Renderer* renderer, SDL_Surface* surface, std::string description);
  ~SdlRendererBackend() override;
  SdlRendererBackend(const SdlRendererBackend&) = delete;
  SdlRendererBackend& operator=(const SdlRendererBackend&) = delete;

  PixelSize OutputSize() override;
  void Draw(const DrawList& list) override;
  RgbaImage ReadPixels() override;
  void Present() override;
  std::string Describe() const override { return description_; }
  int BackdropsDrawn() const override { return backdropsDrawn_; }
  int PicturesDrawn() const override { return picturesDrawn_; }
  int StillRunsDrawn() const override { return stillRunsDrawn_; }
  void ForgetKeptPictures() override;

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    bool opaque = false;  // every pixel's alpha is 255
  };
  // Notes a GPU's reset of its render targets (called by SDL for each event, on the thread that sends it).
  static int SDLCALL WatchResets(void* self, SDL_Event* event);
  SDL_Texture* TextureFor(TextureId id);
  void Clear(Color color);
  void DrawBatchAt(const DrawList& list, std::size_t batch);
  // Draws the triangles of batch `batch` whose indices lie in [firstIndex, endIndex) of the list.
  void DrawTriangles(const DrawList& list, std::size_t batch, std::uint32_t firstIndex,
                     std::uint32_t endIndex);
  // Draws the list's triangles from index `from` up to `to`, still UI shapes from their pictures.
  void DrawRange(const DrawList& list, std::uint32_t from, std::uint32_t to, PixelSize size);
  // Starts the frame with the picture of its longest still leading run that is kept (the backdrop and
  // whatever stood still behind the first thing that changed), first drawing or extending the pictures
  // as the runs grow; or clears. Returns the index from which the list is still to be drawn.
  std::uint32_t PutStillRun(const DrawList& list, PixelSize size);
  // How many frames in a row each cut's key has stayed the same, updated for this frame.
  void AgeCuts(const DrawList& list);
  struct KeptRun;
  // Makes `run` show the frame up to cut `want`: extended when it shows cut `held` (>= 0) of this frame,
  // else drawn from `from` (another kept run, showing cut `fromHeld` of this frame) or from nothing.
  // Returns the cut it shows now: `want`, or -1 when this renderer cannot draw into pictures.
  int DrawRun(KeptRun& run, int held, int want, const KeptRun* from, int fromHeld, const DrawList& list,
              PixelSize size);
  // The same for the offscreen back-end: drawn on the screen's own picture, then copied into `run`.
  int DrawRunOnScreen(KeptRun& run, int held, int want, const KeptRun* from, int fromHeld,
                      const DrawList& list, PixelSize size);
  // A render-target picture of the screen's size in `run`; false when there can be none.
  bool PrepareRunPicture(KeptRun& run, PixelSize size);
  // Puts a still shape on the frame from its picture, drawing the picture the second frame in a row
  // that the shape is the same; its triangles until then, or when this renderer cannot keep one.
  void DrawPicture(const DrawList& list, const ShapePicture& picture, PixelSize size);
  // Keeps the pictures used this frame and forgets the others.
  void ForgetUnusedPictures();

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  std::string description_;
  std::unordered_map<TextureId, Uploaded> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  // A picture of a frame up to one of its cuts, with that cut's key.
  struct KeptRun {
    SDL_Texture* texture = nullptr;
    std::optional<std::uint64_t> key;
    int Find(const DrawList& list) const;  // the cut of `list` it shows, or -1
  };
  // Three of them: two bases, taking in only what has stayed the same for a while, the newer one drawn
  // from the older, which stays as a fallback (so that something in front of the older one that moves
  // now and then, such as the waiting piece or a pulsing card, costs only what follows it); and the
  // top, drawn from the furthest base, which takes in whatever stood still since the last frame.
  KeptRun bases_[2], top_;
  // The kept run whose picture the offscreen screen holds as it is, having just been drawn there.
  const KeptRun* onScreen_ = nullptr;
  bool stillSupported_ = false;          // the renderer can draw into pictures
  std::vector<std::uint64_t> lastCuts_;  // the keys of the last frame's cuts
  std::vector<int> cutAges_;             // frames in a row each cut has stayed the same
  int backdropsDrawn_ = 0, stillRunsDrawn_ = 0;
  std::atomic<bool> targetsLost_{false};
  struct Picture {
    std::uint64_t key = 0;
    SDL_Texture* texture = nullptr;
    bool used = false;  // on this frame
  };
  // The still UI shapes on screen: few, so a search is cheap, and the vector keeps its memory.
  std::vector<Picture> pictures_;
  Picture* FindPicture(std::uint64_t key);
  // Shapes seen on the last frame and on this one that have no picture yet.
  std::vector<std::uint64_t> seenBefore_, seenNow_;
  std::vector<SDL_Vertex> shifted_;
  std::unique_ptr<BandWorkers> bandWorkers_;  // offscreen only
  FastTriangleScratch fastScratch_;
  int picturesDrawn_ = 0;
};

}  // namespace tt
