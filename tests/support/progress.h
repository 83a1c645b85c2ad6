#pragma once
// The one way tests give the saved progress and the game in play a starting point: name the values the
// case needs and the others keep theirs (after ResetSharedState, their values at process start).
// Nothing is saved; a case that needs the values on disk calls StaticData::SaveData itself.
//
//   testing::SetProgress({.tutorialShown = true, .bestHeight_SHORT = 4.5f});  // named in this order
//   testing::SetProgress({.language = testing::kNoLanguage});  // as before any load
//   testing::SetGame({.mode = GameMode::Short, .turns = 3});
#include <cstdint>
#include <optional>
#include <string>

#include "core/current_game.h"
#include "core/static_data.h"

namespace tt {

struct TestProgress {
  std::optional<bool> audioOn;
  // An empty outer value leaves the language as it is; kNoLanguage makes it unknown again.
  std::optional<std::optional<std::string>> language;
  std::optional<bool> tutorialShown;
  std::optional<bool> endlessModeExplained;
  std::optional<float> bestHeight_SHORT;
  std::optional<float> bestHeight_LONG;
  std::optional<float> bestHeight_ENDLESS;
  std::optional<std::int32_t> totalFruitThrown;
  std::optional<std::int32_t> totalGamesPlayed;
  std::optional<bool> reduceMotion;

  void Apply() const {
    if (audioOn) StaticData::audioOn = *audioOn;
    if (language) StaticData::language = *language;
    if (tutorialShown) StaticData::tutorialShown = *tutorialShown;
    if (endlessModeExplained) StaticData::endlessModeExplained = *endlessModeExplained;
    if (bestHeight_SHORT) StaticData::bestHeight_SHORT = *bestHeight_SHORT;
    if (bestHeight_LONG) StaticData::bestHeight_LONG = *bestHeight_LONG;
    if (bestHeight_ENDLESS) StaticData::bestHeight_ENDLESS = *bestHeight_ENDLESS;
    if (totalFruitThrown) StaticData::totalFruitThrown = *totalFruitThrown;
    if (totalGamesPlayed) StaticData::totalGamesPlayed = *totalGamesPlayed;
    if (reduceMotion) StaticData::reduceMotion = *reduceMotion;
  }
};

struct TestGame {
  // An empty outer value leaves the mode as it is; kNoMode is a scene opened without a choice.
  std::optional<std::optional<GameMode>> mode;
  std::optional<float> turns;
  std::optional<float> highestY;
  std::optional<float> resultHeight;  // the game that has ended before
  std::optional<int> joinedPieces;    // the pieces that joined the tower of the game in play
  std::optional<int> resultPieces;    // and of the game that has ended before

  void Apply() const {
    if (mode) CurrentGame::mode_ = *mode;
    if (turns) CurrentGame::turns_ = *turns;
    if (highestY) CurrentGame::highestY_ = *highestY;
    if (resultHeight) CurrentGame::resultHeight_ = *resultHeight;
    if (joinedPieces) CurrentGame::joinedPieces_ = *joinedPieces;
    if (resultPieces) CurrentGame::resultPieces_ = *resultPieces;
  }
};

namespace testing {

inline const std::optional<std::string> kNoLanguage;
inline const std::optional<GameMode> kNoMode;

inline void SetProgress(const TestProgress& progress) {
  progress.Apply();
}

inline void SetGame(const TestGame& game) {
  game.Apply();
}

}  // namespace testing
}  // namespace tt
