#pragma once
// What the offline games service remembers: per leaderboard the best score ever and the ten best
// reports with their dates, per achievement the date of its first unlock. Higher scores are better;
// among equal scores the earlier report ranks first.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tt {

inline constexpr std::size_t kTopScoreCount = 10;

struct ScoreEntry {
  std::int64_t score = 0;
  std::string date;  // ISO date-time, UTC

  bool operator==(const ScoreEntry&) const = default;
};

struct LeaderboardRecord {
  std::int64_t best = 0;
  std::vector<ScoreEntry> top;  // best first, at most kTopScoreCount
};

class GamesProgress {
 public:
  // Returns true when the record changed (a new best or a place in the top ten).
  bool AddScore(const std::string& leaderboardId, std::int64_t score, const std::string& date);
  // Returns true the first time; later unlocks keep the first date.
  bool Unlock(const std::string& achievementId, const std::string& date);

  // Makes `to` a copy of these records, reusing its storage for what both hold (a save's snapshot, taken
  // at every report or unlock that changes something): only records `to` lacks are allocated.
  void CopyInto(GamesProgress& to) const;

  // Puts a loaded record in place, sorted and trimmed, with a best no lower than its top score.
  void Restore(const std::string& leaderboardId, LeaderboardRecord record);

  // Makes room when the records have outgrown their file: removes the oldest dated entries (reports and
  // unlocks alike; a leaderboard keeps its best score) until about `bytes` of the file's text are freed,
  // and only then records that hold nothing but a best, the lowest first. Returns how many went.
  std::size_t DropOldest(std::size_t bytes);

  const LeaderboardRecord* Leaderboard(const std::string& leaderboardId) const;
  const std::string* UnlockDate(const std::string& achievementId) const;

  const std::map<std::string, LeaderboardRecord>& Leaderboards() const { return leaderboards_; }
  const std::map<std::string, std::string>& Achievements() const { return achievements_; }

 private:
  std::map<std::string, LeaderboardRecord> leaderboards_;
  std::map<std::string, std::string> achievements_;  // id -> first unlock date
};

}  // namespace tt
