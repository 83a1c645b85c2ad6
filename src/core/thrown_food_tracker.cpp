#include "core/thrown_food_tracker.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace tt {

bool ThrownFoodTracker::CheckAndAddFood(int foodIndexNumber) {
  if (foodIndexNumber < 0 || foodIndexNumber >= kKinds) {
    LogWarning("ThrownFoodTracker: there is no food kind " + std::to_string(foodIndexNumber) +
               "; throw not recorded");
    return false;
  }
  std::string& entry = thrownFoods[static_cast<std::size_t>(foodIndexNumber)];
  if (entry == "0") entry = "1";
  // Examined on every throw, so once every kind is in, each further throw asks again.
  return std::none_of(thrownFoods.begin(), thrownFoods.end(), [](const std::string& e) { return e == "0"; });
}

std::string ThrownFoodTracker::ConvertArrayToString(std::span<const std::string> array) {
  std::string joined;
  for (const std::string& entry : array)
    joined += entry;
  return joined;
}

std::string ThrownFoodTracker::GetThrownFoodsString() {
  return ConvertArrayToString(thrownFoods);
}

void ThrownFoodTracker::WriteThrownFoodsString(std::string& out) {
  out.clear();
  for (const std::string& entry : thrownFoods)
    out += entry;
}

void ThrownFoodTracker::SetThrownFoodString(const std::string& thrownFoodString) {
  if (thrownFoodString.empty()) return;  // a first start: the table stays all "0"
  const std::size_t filled = std::min(thrownFoodString.size(), thrownFoods.size());
  // Taken as stored, without checking for "0" or "1": anything but "0" counts as thrown.
  for (std::size_t i = 0; i < filled; ++i)
    thrownFoods[i] = std::string(1, thrownFoodString[i]);
  if (filled < thrownFoods.size()) {
    LogWarning("ThrownFoodTracker: the saved list of thrown foods has " + std::to_string(filled) + " of " +
               std::to_string(kKinds) + " kinds; the others keep their values");
  }
}

}  // namespace tt
