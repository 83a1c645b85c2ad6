#pragma once
// Settings, progress, statistics and the state of the current game, shared by every scene for the whole
// run. Components read and write the members directly. SaveData and LoadData move the persistent part
// to and from the preference store of the platform context.
#include <cstdint>
#include <optional>
#include <string>

namespace tt {

class StaticData {
 public:
  static inline bool audioOn = false;
  // "English" or "German"; empty until a load or the system language sets it. A load always sets it,
  // to "" when nothing was stored.
  static inline std::optional<std::string> language;
  static inline bool tutorialShown = false;
  static inline bool endlessModeExplained = false;
  static inline float currentRoundBestHeight = 0;  // the game that has just ended; not stored
  // "short", "long", "endless" or "tutorial", compared by exact value; set by the menu, not stored.
  static inline std::optional<std::string> currentGameType;
  static inline float bestHeight_SHORT = 0;
  static inline float bestHeight_LONG = 0;
  static inline float bestHeight_ENDLESS = 0;
  static inline std::int32_t totalFruitThrown = 0;
  static inline std::int32_t totalGamesPlayed = 0;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() {
    audioOn = tutorialShown = endlessModeExplained = false;
    language.reset();
    currentGameType.reset();
    currentRoundBestHeight = bestHeight_SHORT = bestHeight_LONG = bestHeight_ENDLESS = 0;
    totalFruitThrown = totalGamesPlayed = 0;
  }

  // Writes the ten stored values, then flushes the store.
  static void SaveData();
  // Reads the ten stored values back; an absent key gives its default (0, false, "").
  static void LoadData();

 private:
  // Appended to every stored key, with no separator.
  static inline const std::string saveKey = "231219";
};

}  // namespace tt
