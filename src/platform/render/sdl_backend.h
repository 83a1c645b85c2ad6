#pragma once
// The SDL renderer under both back-ends: textures from the texture store, triangles from the draw list.
#include <SDL.h>

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/backend.h"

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

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    bool opaque = false;  // every pixel's alpha is 255
  };
  SDL_Texture* TextureFor(TextureId id);
  void Clear(Color color);
  void DrawBatchAt(const DrawList& list, std::size_t batch);
  // Puts the list's backdrop on the frame, drawing it into its texture only when its key changed;
  // false when this renderer cannot keep one (then the caller draws it like the rest).
  bool DrawBackdrop(const DrawList& list, PixelSize size);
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
  SDL_Texture* backdrop_ = nullptr;
  std::optional<std::uint64_t> backdropKey_;
  bool backdropSupported_ = false;
  int backdropsDrawn_ = 0;
  struct Picture {
    SDL_Texture* texture = nullptr;
    bool used = false;
  };
  std::unordered_map<std::uint64_t, Picture> pictures_;
  // Shapes seen on the last frame and on this one that have no picture yet.
  std::vector<std::uint64_t> seenBefore_, seenNow_;
  std::vector<SDL_Vertex> shifted_;
  int picturesDrawn_ = 0;
};

}  // namespace tt
