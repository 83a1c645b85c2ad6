/*
 * Holds the fixed table of food names and emoji that the atlas builder walks from first to last.
 * Position matters: foodgen uses it both as the index written to the JSON and as the atlas cell,
 * so inserting or reordering an entry renumbers those after it.
 */
#include "food_list.h"

#include <array>

namespace tt::foodgen {

namespace {

// Chosen for compact, recognisable silhouettes that stack well: no long sticks, steam or handles.
constexpr std::array kFoods = {
    FoodEntry{"red apple", "🍎"},
    FoodEntry{"green apple", "🍏"},
    FoodEntry{"pear", "🍐"},
    FoodEntry{"tangerine", "🍊"},
    FoodEntry{"lemon", "🍋"},
    FoodEntry{"banana", "🍌"},
    FoodEntry{"watermelon", "🍉"},
    FoodEntry{"melon", "🍈"},
    FoodEntry{"grapes", "🍇"},
    FoodEntry{"pineapple", "🍍"},
    FoodEntry{"mango", "🥭"},
    FoodEntry{"peach", "🍑"},
    FoodEntry{"cherries", "🍒"},
    FoodEntry{"strawberry", "🍓"},
    FoodEntry{"blueberries", "🫐"},
    FoodEntry{"kiwi fruit", "🥝"},
    FoodEntry{"tomato", "🍅"},
    FoodEntry{"coconut", "🥥"},
    FoodEntry{"avocado", "🥑"},
    FoodEntry{"eggplant", "🍆"},
    FoodEntry{"potato", "🥔"},
    FoodEntry{"carrot", "🥕"},
    FoodEntry{"ear of corn", "🌽"},
    FoodEntry{"bell pepper", "🫑"},
    FoodEntry{"cucumber", "🥒"},
    FoodEntry{"broccoli", "🥦"},
    FoodEntry{"garlic", "🧄"},
    FoodEntry{"onion", "🧅"},
    FoodEntry{"mushroom", "🍄"},
    FoodEntry{"peanuts", "🥜"},
    FoodEntry{"chestnut", "🌰"},
    FoodEntry{"bread", "🍞"},
    FoodEntry{"croissant", "🥐"},
    FoodEntry{"baguette bread", "🥖"},
    FoodEntry{"pretzel", "🥨"},
    FoodEntry{"bagel", "🥯"},
    FoodEntry{"pancakes", "🥞"},
    FoodEntry{"waffle", "🧇"},
    FoodEntry{"cheese wedge", "🧀"},
    FoodEntry{"meat on bone", "🍖"},
    FoodEntry{"poultry leg", "🍗"},
    FoodEntry{"hamburger", "🍔"},
    FoodEntry{"french fries", "🍟"},
    FoodEntry{"pizza", "🍕"},
    FoodEntry{"hot dog", "🌭"},
    FoodEntry{"sandwich", "🥪"},
    FoodEntry{"taco", "🌮"},
    FoodEntry{"burrito", "🌯"},
    FoodEntry{"egg", "🥚"},
    FoodEntry{"canned food", "🥫"},
    FoodEntry{"rice ball", "🍙"},
    FoodEntry{"sushi", "🍣"},
    FoodEntry{"moon cake", "🥮"},
    FoodEntry{"dumpling", "🥟"},
    FoodEntry{"fortune cookie", "🥠"},
    FoodEntry{"doughnut", "🍩"},
    FoodEntry{"cookie", "🍪"},
    FoodEntry{"birthday cake", "🎂"},
    FoodEntry{"shortcake", "🍰"},
    FoodEntry{"cupcake", "🧁"},
    FoodEntry{"chocolate bar", "🍫"},
    FoodEntry{"honey pot", "🍯"},
    FoodEntry{"soft ice cream", "🍦"},
};
// The array takes its size from the entries, so a food added or dropped by accident stops the
// build here. With 63 foods the hint pictures start at cell 63; another count would move them too.
static_assert(kFoods.size() == 63, "the game has 63 kinds of food");

}  // namespace

// The span points into a compile-time array with static storage, so it stays valid for the whole
// run and callers may keep it or references to its entries.
std::span<const FoodEntry> FoodList() {
  return kFoods;
}

}  // namespace tt::foodgen
