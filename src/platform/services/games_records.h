#pragma once
// What a games service holds for this player: scores per leaderboard and unlocked achievements. A
// client without screens of its own (the offline one) lets the game's screens read them; a phone's
// service draws its own screens and offers none.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/games_progress.h"

namespace tt {

class GamesRecords {
 public:
  virtual ~GamesRecords() = default;
  virtual std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const = 0;
  // Best first, at most kTopScoreCount; empty for an unknown id.
  virtual std::vector<ScoreEntry> TopScores(const std::string& leaderboardId) const = 0;
  virtual bool IsUnlocked(const std::string& achievementId) const = 0;
  // The ISO date-time of the first unlock.
  virtual std::optional<std::string> UnlockedAt(const std::string& achievementId) const = 0;
};

}  // namespace tt
