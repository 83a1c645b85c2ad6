#pragma once
// The food pictures as sprites. The catalogue's atlas becomes one texture, so every piece of the tower
// draws from the same picture (one batch); each kind's sprite shows its cell. A food's picture spans
// one unit across at scale 1 (the catalogue's shapes span -0.5..0.5), so the piece's scale is its
// world size, for the picture and the collider alike.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/food_catalogue.h"
#include "platform/render/sprite.h"

namespace tt {

class FoodSprites {
 public:
  explicit FoodSprites(const FoodCatalogue& catalogue);
  ~FoodSprites();
  FoodSprites(const FoodSprites&) = delete;
  FoodSprites& operator=(const FoodSprites&) = delete;

  TextureId texture() const { return texture_; }
  int Count() const { return static_cast<int>(cells_.size()); }
  // The sprite of kind `index`; an index outside 0..Count()-1 gives an empty sprite (nothing drawn).
  Sprite Get(int index) const;
  // A picture of the atlas that is not a food, by name ("hand"); an unknown name gives an empty sprite.
  Sprite Picture(std::string_view name) const;

 private:
  TextureId texture_ = kNoTexture;
  std::vector<PixelRect> cells_;
  std::vector<std::pair<std::string, PixelRect>> pictures_;
};

}  // namespace tt
