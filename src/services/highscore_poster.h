#pragma once
// Hears the end of every game: folds the result into the stored best height of its mode, requests the
// height and mode achievements, and reports the score to the mode's leaderboard.
#include <cstdint>

#include "core/current_game.h"
#include "core/events.h"
#include "platform/engine/component.h"

namespace tt {

class HighscorePoster : public Component {
 public:
  HighscorePoster() {
    ListenWhileActive<&HighscorePoster::PostHighscore>(events::HighscorePoster::OnPostHighscore);
  }

  void PostHighscore(GameResult result);
  static void CheckAchievements(const GameResult& result);
  // The leaderboards hold heights in hundredths: score × 100 in single precision, truncated.
  static std::int64_t LeaderboardScore(float score);
};

}  // namespace tt
