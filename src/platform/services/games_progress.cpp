#include "platform/services/games_progress.h"

#include <algorithm>
#include <utility>

namespace tt {

namespace {

bool RanksAbove(const ScoreEntry& a, const ScoreEntry& b) {
  return a.score > b.score;
}

}  // namespace

bool GamesProgress::AddScore(const std::string& leaderboardId, std::int64_t score, const std::string& date) {
  auto [it, created] = leaderboards_.try_emplace(leaderboardId);
  LeaderboardRecord& record = it->second;
  bool changed = created;
  if (created || score > record.best) {
    record.best = score;
    changed = true;
  }
  const ScoreEntry entry{score, date};
  // upper_bound puts the new report after every equal score: the earlier one keeps its place.
  auto place = std::upper_bound(record.top.begin(), record.top.end(), entry, RanksAbove);
  if (place - record.top.begin() < static_cast<std::ptrdiff_t>(kTopScoreCount)) {
    record.top.insert(place, entry);
    if (record.top.size() > kTopScoreCount) record.top.resize(kTopScoreCount);
    changed = true;
  }
  return changed;
}

bool GamesProgress::Unlock(const std::string& achievementId, const std::string& date) {
  return achievements_.try_emplace(achievementId, date).second;
}

void GamesProgress::Restore(const std::string& leaderboardId, LeaderboardRecord record) {
  std::stable_sort(record.top.begin(), record.top.end(), RanksAbove);
  if (record.top.size() > kTopScoreCount) record.top.resize(kTopScoreCount);
  if (!record.top.empty()) record.best = std::max(record.best, record.top.front().score);
  leaderboards_[leaderboardId] = std::move(record);
}

const LeaderboardRecord* GamesProgress::Leaderboard(const std::string& leaderboardId) const {
  auto it = leaderboards_.find(leaderboardId);
  return it == leaderboards_.end() ? nullptr : &it->second;
}

const std::string* GamesProgress::UnlockDate(const std::string& achievementId) const {
  auto it = achievements_.find(achievementId);
  return it == achievements_.end() ? nullptr : &it->second;
}

}  // namespace tt
