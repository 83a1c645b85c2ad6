#include "platform/services/games_progress.h"

#include <algorithm>
#include <utility>

namespace tt {

namespace {

bool RanksAbove(const ScoreEntry& a, const ScoreEntry& b) {
  return a.score > b.score;
}

void Assign(std::string& to, const std::string& from) {
  to = from;  // keeps its room
}

void Assign(LeaderboardRecord& to, const LeaderboardRecord& from) {
  to.best = from.best;
  to.top.reserve(kTopScoreCount);  // so a growing list never moves its dates
  to.top = from.top;               // within that room: the dates are assigned in place
}

// Makes `to` equal `from`: where a key is in both, the value is assigned in place; nodes are made only
// for keys `to` lacks.
template <class Map>
void CopyMapInto(const Map& from, Map& to) {
  auto out = to.begin();
  for (const auto& [key, value] : from) {
    while (out != to.end() && out->first < key)
      out = to.erase(out);
    if (out == to.end() || out->first != key) out = to.try_emplace(out, key);
    Assign(out->second, value);
    ++out;
  }
  to.erase(out, to.end());
}

}  // namespace

bool GamesProgress::AddScore(const std::string& leaderboardId, std::int64_t score, const std::string& date) {
  auto [it, created] = leaderboards_.try_emplace(leaderboardId);
  LeaderboardRecord& record = it->second;
  if (created) record.top.reserve(kTopScoreCount);
  bool changed = created;
  if (created || score > record.best) {
    record.best = score;
    changed = true;
  }
  // upper_bound puts the new report after every equal score: the earlier one keeps its place.
  auto place = std::upper_bound(record.top.begin(), record.top.end(), score,
                                [](std::int64_t s, const ScoreEntry& e) { return s > e.score; });
  if (place - record.top.begin() >= static_cast<std::ptrdiff_t>(kTopScoreCount)) return changed;
  if (record.top.size() >= kTopScoreCount) {
    // The tenth drops out; its entry, moved into the new place, keeps its date's room for the new one.
    record.top.resize(kTopScoreCount);
    std::rotate(place, record.top.end() - 1, record.top.end());
    place->score = score;
    place->date = date;
  } else {
    record.top.insert(place, ScoreEntry{score, date});
  }
  return true;
}

bool GamesProgress::Unlock(const std::string& achievementId, const std::string& date) {
  return achievements_.try_emplace(achievementId, date).second;
}

void GamesProgress::Restore(const std::string& leaderboardId, LeaderboardRecord record) {
  std::stable_sort(record.top.begin(), record.top.end(), RanksAbove);
  if (record.top.size() > kTopScoreCount) record.top.resize(kTopScoreCount);
  record.top.reserve(kTopScoreCount);
  if (!record.top.empty()) record.best = std::max(record.best, record.top.front().score);
  leaderboards_[leaderboardId] = std::move(record);
}

void GamesProgress::CopyInto(GamesProgress& to) const {
  CopyMapInto(leaderboards_, to.leaderboards_);
  CopyMapInto(achievements_, to.achievements_);
}

std::size_t GamesProgress::DropOldest(std::size_t bytes) {
  // Every dated entry, with about what it takes in the file, oldest first (ISO dates sort as text).
  struct Dated {
    const std::string* date;
    std::string leaderboard;  // empty: the achievement `achievement`
    std::string achievement;
    std::size_t bytes;
  };
  std::vector<Dated> dated;
  for (const auto& [id, record] : leaderboards_)
    for (const ScoreEntry& entry : record.top)
      dated.push_back({&entry.date, id, {}, entry.date.size() + 44});  // {"date":"","score":<20 digits>},
  for (const auto& [id, date] : achievements_)
    dated.push_back({&date, {}, id, id.size() + date.size() + 20});  // "":{"unlocked":""},
  std::stable_sort(dated.begin(), dated.end(),
                   [](const Dated& a, const Dated& b) { return *a.date < *b.date; });

  std::size_t dropped = 0, freed = 0;
  std::map<std::string, std::vector<const std::string*>> scoreDates;  // per leaderboard, to remove
  for (const Dated& d : dated) {
    if (freed >= bytes) break;
    if (d.leaderboard.empty()) {
      achievements_.erase(d.achievement);  // no pointer into it is used after this
    } else {
      scoreDates[d.leaderboard].push_back(d.date);
    }
    freed += d.bytes;
    ++dropped;
  }
  for (const auto& entry : scoreDates) {
    const std::vector<const std::string*>& dates = entry.second;
    std::vector<ScoreEntry>& top = leaderboards_[entry.first].top;
    std::erase_if(top, [&dates](const ScoreEntry& e) {
      return std::find(dates.begin(), dates.end(), &e.date) != dates.end();
    });
  }
  // Records with no dated entry left give way last, whole: the lowest best first.
  std::vector<std::pair<std::int64_t, std::string>> bare;
  for (const auto& [id, record] : leaderboards_)
    if (record.top.empty()) bare.emplace_back(record.best, id);
  std::stable_sort(bare.begin(), bare.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [best, id] : bare) {
    if (freed >= bytes) break;
    freed += id.size() + 44;  // "":{"best":<20 digits>,"top":[]},
    leaderboards_.erase(id);
    ++dropped;
  }
  return dropped;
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
