#pragma once
// Which kinds of food have ever been thrown: one "0" (never) or "1" (at least once) per kind.
#include <array>
#include <span>
#include <string>

namespace tt {

class ThrownFoodTracker {
 public:
  static constexpr int kKinds = 63;

  // Indexed by the food's kind number, 0 to 62.
  static inline std::array<std::string, kKinds> thrownFoods = [] {
    std::array<std::string, kKinds> all;
    all.fill("0");
    return all;
  }();
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { thrownFoods.fill("0"); }

  // Marks a kind as thrown; true when no kind is left unthrown, on this throw and every later one (the
  // thrower then asks for "allFoodsThrown").
  static bool CheckAndAddFood(int foodIndexNumber);

  // The entries joined in order, with no separator.
  static std::string ConvertArrayToString(std::span<const std::string> array);
  static std::string GetThrownFoodsString();
  // The same into `out`, which keeps its capacity (a throw saves it).
  static void WriteThrownFoodsString(std::string& out);
  // Fills the table from a stored string, one character per kind. An empty string changes nothing;
  // characters past the 63rd are ignored; a shorter string fills the kinds it has and keeps the rest.
  static void SetThrownFoodString(const std::string& thrownFoodString);
};

}  // namespace tt
