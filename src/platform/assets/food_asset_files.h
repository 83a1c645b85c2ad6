#pragma once
// Names shared by the build step that draws the food pictures and the game that loads them.

namespace tt {

inline constexpr const char* kFoodsJsonFile = "foods.json";
// A compressed PNG (a quarter of its raw pixels' size); decoding it is a few milliseconds of start-up.
inline constexpr const char* kFoodAtlasFile = "food_atlas.png";
// The outlines drawn over the atlas, only for people to look at: written beside the assets, not among
// them, and never shipped.
inline constexpr const char* kFoodOutlinesPngFile = "food_outlines.png";

// Shown when the emoji font, or the pictures made from it, are missing.
inline constexpr const char* kFoodFontHint =
    "food pictures need fonts-noto-color-emoji: sudo apt-get install fonts-noto-color-emoji";

}  // namespace tt
