#pragma once
// The foods the player can throw, in catalogue order.
#include <span>

namespace tt::foodgen {

struct FoodEntry {
  const char* name;   // English, lower case
  const char* emoji;  // UTF-8, a single code point the emoji font draws in colour
};

std::span<const FoodEntry> FoodList();

// Pictures that are not foods (the tutorial's hints), in atlas order after the foods.
std::span<const FoodEntry> HintPictureList();

}  // namespace tt::foodgen
