#include "services/highscore_poster.h"

#include <cstdint>

#include "core/events.h"
#include "core/static_data.h"
#include "platform/platform_context.h"
#include "platform/services/games_client.h"
#include "services/achievement_manager.h"
#include "services/gpgs_ids.h"

namespace tt {

namespace {

// The identifiers as strings, made at start-up: too long for a string to hold without the heap, and a
// game's end should not have to ask for them.
const std::string kShort = GPGSIds::leaderboard_short, kLong = GPGSIds::leaderboard_long,
                  kEndless = GPGSIds::leaderboard_endless, kNone;

}  // namespace

std::int64_t HighscorePoster::LeaderboardScore(float score) {
  const float hundredths = score * 100.0f;  // single precision, as the leaderboard has always received it
  return static_cast<std::int64_t>(hundredths);
}

void HighscorePoster::CheckAchievements(float score) {
  struct Threshold {
    float height;
    const char* key;
  };
  static constexpr Threshold kHeights[] = {{3, "3height"}, {5, "5height"}, {7, "7height"}, {10, "10height"}};
  for (const Threshold& t : kHeights)
    if (score > t.height) AchievementManager::UpdateAchievement(t.key);
  const std::string type = StaticData::currentGameType.value_or("");
  if (type == "short") AchievementManager::UpdateAchievement("shortGameComplete");
  if (type == "long") AchievementManager::UpdateAchievement("longGameComplete");
  if (type == "endless") AchievementManager::UpdateAchievement("endlessGameComplete");
}

void HighscorePoster::PostHighscore(float score, std::string leaderboard) {
  CheckAchievements(score);
  struct Board {
    const char* name;
    const std::string& id;
    float& best;
  };
  const Board boards[] = {
      {"short", kShort, StaticData::bestHeight_SHORT},
      {"long", kLong, StaticData::bestHeight_LONG},
      {"endless", kEndless, StaticData::bestHeight_ENDLESS},
  };
  const std::string* id = &kNone;
  for (const Board& b : boards) {
    if (leaderboard != b.name) continue;
    id = &b.id;
    if (StaticData::currentRoundBestHeight > b.best) b.best = StaticData::currentRoundBestHeight;
    break;
  }
  events::HighscorePoster::OnHighscoreUpdated.Raise();
  PlatformContext::Games().ReportScore(LeaderboardScore(score), *id, [](bool) {});
}

}  // namespace tt
