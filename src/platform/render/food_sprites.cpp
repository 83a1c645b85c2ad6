/*
 * Uploads the catalogue's atlas once and hands out sprites that each show one cell of it. Those
 * sprites refer to the texture that the destructor removes, so this object must outlive their use.
 */
#include "platform/render/food_sprites.h"

#include <algorithm>

namespace tt {

FoodSprites::FoodSprites(const FoodCatalogue& catalogue) {
  RgbaImage atlas(catalogue.AtlasWidth(), catalogue.AtlasHeight());
  atlas.pixels = catalogue.AtlasPixels();
  texture_ = Textures::Add(std::move(atlas));
  for (int i = 0; i < catalogue.Count(); ++i) {
    // Cells are stored in catalogue order, so a kind's index is also its cell's index.
    const FoodKind& k = catalogue.Kind(i);
    cells_.push_back({k.x, k.y, k.w, k.h});
  }
  for (const AtlasPicture& p : catalogue.Pictures())
    pictures_.push_back({p.name, {p.x, p.y, p.w, p.h}});
}

FoodSprites::~FoodSprites() {
  Textures::Remove(texture_);
}

Sprite FoodSprites::Get(int index) const {
  if (index < 0 || index >= Count()) return {};
  const PixelRect cell = cells_[static_cast<std::size_t>(index)];
  return Sprite::FromCell(texture_, cell, static_cast<float>(std::max(cell.w, 1)));
}

}  // namespace tt

namespace tt {

Sprite FoodSprites::Picture(std::string_view name) const {
  // If two pictures share a name, the first one is returned.
  for (const auto& [pictureName, cell] : pictures_)
    if (pictureName == name) return Sprite::FromCell(texture_, cell, static_cast<float>(std::max(cell.w, 1)));
  return {};
}

}  // namespace tt
