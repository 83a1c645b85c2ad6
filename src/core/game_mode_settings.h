#pragma once
// How many foods the current game has: 20 short, 50 long, 0 endless, 20 tutorial. Set by the menu
// before the game scene loads; the game manager hands it to the food counter. Not stored.
namespace tt {

class GameModeSettings {
 public:
  static inline float assets = 0;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { assets = 0; }
  static void SetAssets(float n) { assets = n; }
};

}  // namespace tt
