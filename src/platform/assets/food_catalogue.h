#pragma once
// The kinds of food the player throws, loaded from the assets the build draws from the emoji font:
// foods.json (names, atlas rectangles, outlines and convex pieces) and the food atlas picture.
//
// Geometry is in picture units: a food's picture spans -0.5..0.5 on both axes, y up, and pictures are
// square, so one scale turns a piece into world units.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/rgba_image.h"
#include "platform/engine/math.h"

namespace tt {

struct FoodKind {
  int index = 0;
  std::string name;                             // English, lower case: "cheese wedge"
  std::string emoji;                            // UTF-8
  int x = 0, y = 0, w = 0, h = 0;               // the picture's rectangle in the atlas, in pixels, y down
  std::vector<Vec2> outline;                    // simple, counter-clockwise
  std::vector<std::vector<Vec2>> convexPieces;  // each convex, counter-clockwise, 3 to 8 vertices
};

// A picture of the atlas that is not a food (the tutorial's hand, ring and triangle).
struct AtlasPicture {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;  // pixels, y down
};

class FoodCatalogue {
 public:
  // The assets folder among the game's data files (platform/assets/data_files.h).
  static std::filesystem::path DefaultAssetDir();

  // Reads and checks the assets. A missing file gives a one-line error naming the font package to
  // install; a corrupt one names the file and what is wrong with it.
  // Takes a catalogue read ahead for that folder instead (food_catalogue_prefetch.h), when there is one.
  static std::optional<FoodCatalogue> Load(const std::filesystem::path& assetDir, std::string* error);
  // Reads the files, always; any thread.
  static std::optional<FoodCatalogue> Read(const std::filesystem::path& assetDir, std::string* error);

  int Count() const { return int(kinds_.size()); }
  // `index` must be in 0..Count()-1.
  const FoodKind& Kind(int index) const { return kinds_.at(std::size_t(index)); }

  // The other pictures of the atlas, in atlas order; Picture(name) is nullptr for an unknown name.
  const std::vector<AtlasPicture>& Pictures() const { return pictures_; }
  const AtlasPicture* Picture(std::string_view name) const;

  // The atlas the rectangles refer to: AtlasWidth() x AtlasHeight() RGBA pixels, rows from the top,
  // alpha not premultiplied.
  int AtlasWidth() const { return atlas_.width; }
  int AtlasHeight() const { return atlas_.height; }
  const std::vector<std::uint8_t>& AtlasPixels() const { return atlas_.pixels; }

 private:
  std::vector<FoodKind> kinds_;
  std::vector<AtlasPicture> pictures_;
  RgbaImage atlas_;
};

}  // namespace tt
