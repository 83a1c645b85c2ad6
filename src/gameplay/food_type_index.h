#pragma once
// The kind of food a piece is: its index into the table of kinds ever thrown (0 to 62).
#include "platform/engine/component.h"

namespace tt {

class FoodTypeIndex : public Component {
 public:
  explicit FoodTypeIndex(int foodIndex = 0) : foodIndex(foodIndex) {}
  int foodIndex;
};

}  // namespace tt
