#include "food_list.h"

#include <array>

namespace tt::foodgen {

namespace {

// The tutorial's hint pictures: a hand pointing up (the hints turn it to point elsewhere), a red
// triangle that stacks into an arrow, and a ring that circles what a hint is about. Drawn after the foods, so
// the foods keep their cells.
constexpr std::array kHintPictures = {
    FoodEntry{"hand", "👆"},
    FoodEntry{"triangle", "🔺"},
    FoodEntry{"ring", "⭕"},
};

}  // namespace

std::span<const FoodEntry> HintPictureList() {
  return kHintPictures;
}

}  // namespace tt::foodgen
