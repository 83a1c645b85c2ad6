#pragma once
// The pictures the drawing back-ends may show, class-wide and process-wide: each has a number
// (TextureId, 0 for none) and a version that grows whenever its pixels change, so a back-end uploads a
// picture again only then. Gameplay code never sees the back-end's own textures, only these numbers.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/pixels.h"

namespace tt {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

class Textures {
 public:
  static TextureId Add(RgbaImage image);
  // nullptr for kNoTexture, an unknown number or a removed picture.
  static const RgbaImage* Get(TextureId id);
  static std::uint64_t Version(TextureId id);
  // Changes the pixels in place (the version grows); nullptr as for Get.
  static RgbaImage* Edit(TextureId id);
  static void Remove(TextureId id);

 private:
  struct Entry {
    std::unique_ptr<RgbaImage> image;
    std::uint64_t version = 0;
  };
  static inline std::vector<Entry> entries_;  // index = id - 1
};

}  // namespace tt
