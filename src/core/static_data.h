#pragma once
// The player's saved progress and settings, shared by every scene for the whole run. Its values change
// only through the operations below, each named for what happened in the game; readers use the
// accessors. SaveData and LoadData move the values to and from the preference store of the platform
// context: an operation that the game has always saved after saves inside itself, and the places that
// save without changing anything (leaving a scene, quitting) call SaveData.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/current_game.h"

namespace tt {

class StaticData {
 public:
  // Appended to every stored key, with no separator: the key of the short best height is
  // "bestHeight_SHORT231219".
  static constexpr std::string_view kKeySuffix = "231219";
  // The stored key of a value: its name followed by the suffix.
  static std::string Key(std::string_view name) { return std::string(name).append(kKeySuffix); }

  static bool AudioOn() { return audioOn; }
  // "English" or "German"; empty until a load or the system language sets it. A load always sets it,
  // to "" when nothing was stored.
  static const std::optional<std::string>& Language() { return language; }
  static bool TutorialShown() { return tutorialShown; }
  static bool EndlessModeExplained() { return endlessModeExplained; }
  // The best height ever reached in a short, long or endless game; nothing for a tutorial.
  static std::optional<float> BestHeight(GameMode mode);
  static std::int32_t TotalFruitThrown() { return totalFruitThrown; }
  static std::int32_t TotalGamesPlayed() { return totalGamesPlayed; }
  // The player asked the game to keep its effects still (--reduce-motion); kept with the progress.
  static bool ReduceMotion() { return reduceMotion; }
  // Whether the effects keep still now: the player's choice, or the system asks for it.
  static bool MotionReduced();

  // The sound button: the setting flips, the new state goes to the log, and it is saved.
  static void SwitchSound();
  // --reduce-motion: the choice is saved at once.
  static void ChooseReducedMotion(bool on);
  // A language button or --language: the choice is saved at once.
  static void ChooseLanguage(std::string name);
  // The device's language, taken while none is known yet (before the first load); not saved.
  static void AdoptSystemLanguage(std::string systemLanguage);
  // The tutorial has been completed or left for the menu; stored with the next save.
  static void MarkTutorialShown();
  // The tutorial is chosen from the menu: it counts as unseen until it is done again.
  static void MarkTutorialUnseen();
  // The endless explanation has run to its end, or the player closed it; saved at once.
  static void MarkEndlessModeExplained();
  // A piece has been thrown: counted (stopping at the largest count) and saved with the thrown kinds.
  static void CountThrow();
  // A game has ended: counted and saved, and on disk before this returns (with every save made before
  // it, such as the game's best height and its leaderboard entry).
  static void CountFinishedGame();
  // A finished game raises its mode's best when it beats it; a tutorial, or a game without a mode,
  // changes nothing. Stored with the next save.
  static void RecordBestHeight(const GameResult& result);

  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState();

  // Writes the stored values (the ten of the first release, then the reduced-motion choice), then
  // flushes the store.
  static void SaveData();
  // Reads the stored values back; an absent key gives its default (0, false, "").
  static void LoadData();

 private:
  // Tests give the progress a starting point through this one helper (tests/support), never field by
  // field.
  friend struct TestProgress;

  static float* BestOf(GameMode mode);

  static inline bool audioOn = false;
  static inline bool reduceMotion = false;
  static inline std::optional<std::string> language;
  static inline bool tutorialShown = false;
  static inline bool endlessModeExplained = false;
  static inline float bestHeight_SHORT = 0;
  static inline float bestHeight_LONG = 0;
  static inline float bestHeight_ENDLESS = 0;
  static inline std::int32_t totalFruitThrown = 0;
  static inline std::int32_t totalGamesPlayed = 0;
};

}  // namespace tt
