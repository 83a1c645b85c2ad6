#pragma once
// What the games service's two in-game screens show, read from the offline client's records: each
// mode's leaderboard (its best and its ten best with dates) and the twelve achievements.
#include <optional>
#include <string>
#include <vector>

#include "services/games_screen_texts.h"

namespace tt {

class GamesRecords;

struct LeaderboardRow {
  int rank = 0;        // from 1
  std::string height;  // the score in hundredths, as a number text (350 reads "3.5")
  std::string date;    // "2026-12-23 06:45", UTC
  bool operator==(const LeaderboardRow&) const = default;
};

struct LeaderboardView {
  std::string gameType;  // "short", "long", "endless"
  std::optional<std::string> best;
  std::vector<LeaderboardRow> rows;  // best first
};

// The three modes' leaderboards, in the order short, long, endless.
std::vector<LeaderboardView> LeaderboardViews(const GamesRecords& client);

struct AchievementRow {
  std::string name, description;
  bool unlocked = false;
};
// All twelve, in the table's order.
std::vector<AchievementRow> AchievementRows(const GamesRecords& client, ScreenLanguage language);

// A leaderboard score (hundredths of a unit) as the height shown everywhere else.
std::string ScoreHeightText(std::int64_t score);
// "2026-12-23T06:45:12Z" -> "2026-12-23 06:45"; anything else is shown as it is.
std::string ShortDate(const std::string& isoDateTime);

}  // namespace tt
