#pragma once
// The SDL renderer under both back-ends: textures from the texture store, triangles from the draw list.
#include <SDL.h>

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

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
  };
  SDL_Texture* TextureFor(TextureId id);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  std::string description_;
  std::unordered_map<TextureId, Uploaded> textures_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace tt
