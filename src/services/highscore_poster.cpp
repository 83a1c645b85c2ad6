#include "services/highscore_poster.h"

#include <cstdint>

#include "core/current_game.h"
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

void HighscorePoster::CheckAchievements(const GameResult& result) {
  struct Threshold {
    float height;
    const char* key;
  };
  static constexpr Threshold kHeights[] = {{3, "3height"}, {5, "5height"}, {7, "7height"}, {10, "10height"}};
  for (const Threshold& t : kHeights)
    if (result.height > t.height) AchievementManager::UpdateAchievement(t.key);
  if (!result.mode) return;
  switch (*result.mode) {
    case GameMode::Short:
      AchievementManager::UpdateAchievement("shortGameComplete");
      break;
    case GameMode::Long:
      AchievementManager::UpdateAchievement("longGameComplete");
      break;
    case GameMode::Endless:
      AchievementManager::UpdateAchievement("endlessGameComplete");
      break;
    case GameMode::Tutorial:
      break;
  }
}

namespace {
const std::string& LeaderboardOf(const std::optional<GameMode>& mode) {
  if (!mode) return kNone;
  switch (*mode) {
    case GameMode::Short:
      return kShort;
    case GameMode::Long:
      return kLong;
    case GameMode::Endless:
      return kEndless;
    case GameMode::Tutorial:
      break;
  }
  return kNone;  // a tutorial has no leaderboard
}
}  // namespace

void HighscorePoster::PostHighscore(GameResult result) {
  CheckAchievements(result);
  StaticData::RecordBestHeight(result);
  events::HighscorePoster::OnHighscoreUpdated.Raise();
  PlatformContext::Games().ReportScore(LeaderboardScore(result.height), LeaderboardOf(result.mode),
                                       [](bool) {});
}

}  // namespace tt
