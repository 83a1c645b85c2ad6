#pragma once
// Names shared by the build step that draws the food pictures and the game that loads them.

namespace tt {

inline constexpr const char* kFoodsJsonFile = "foods.json";
inline constexpr const char* kFoodAtlasFile = "food_atlas.rgba";
// The same atlas as a PNG, only for people to look at.
inline constexpr const char* kFoodAtlasPngFile = "food_atlas.png";
inline constexpr const char* kFoodOutlinesPngFile = "food_outlines.png";

// Shown when the emoji font, or the pictures made from it, are missing.
inline constexpr const char* kFoodFontHint =
    "food pictures need fonts-noto-color-emoji: sudo apt-get install fonts-noto-color-emoji";

}  // namespace tt
