/*
 * Turns the client's records into texts ready for labels: scores become heights, timestamps are
 * shortened and unlock states are joined to translated names. Nothing is kept between calls, so a
 * result is a snapshot.
 */
#include "services/games_screen_content.h"

#include "core/number_text.h"
#include "platform/services/games_records.h"
#include "services/achievement_manager.h"
#include "services/gpgs_ids.h"

namespace tt {

std::string ScoreHeightText(std::int64_t score) {
  return NumberText(static_cast<float>(score) / 100.0f);
}

std::string ShortDate(const std::string& iso) {
  // yyyy-mm-ddThh:mm...
  if (iso.size() < 16 || iso[4] != '-' || iso[7] != '-' || iso[10] != 'T' || iso[13] != ':') return iso;
  // At least 16 characters are certain here, which covers the minutes; seconds and zone are
  // dropped.
  return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

std::vector<LeaderboardView> LeaderboardViews(const GamesRecords& client) {
  struct Board {
    const char* gameType;
    const char* id;
  };
  // ShowBoard picks a view by mode number, so this order must stay 0 short, 1 long, 2 endless.
  const Board boards[] = {{"short", GPGSIds::leaderboard_short},
                          {"long", GPGSIds::leaderboard_long},
                          {"endless", GPGSIds::leaderboard_endless}};
  std::vector<LeaderboardView> views;
  for (const Board& b : boards) {
    LeaderboardView v;
    v.gameType = b.gameType;
    if (std::optional<std::int64_t> best = client.BestScore(b.id)) v.best = ScoreHeightText(*best);
    // Ranks count positions in the client's list, so two equal scores still get ranks 1 and 2.
    int rank = 0;
    for (const ScoreEntry& e : client.TopScores(b.id))
      v.rows.push_back({++rank, ScoreHeightText(e.score), ShortDate(e.date)});
    views.push_back(std::move(v));
  }
  return views;
}

std::vector<AchievementRow> AchievementRows(const GamesRecords& client, ScreenLanguage language) {
  // The enum's value is the index into each text's name and description arrays.
  const std::size_t lang = static_cast<std::size_t>(language);
  std::vector<AchievementRow> rows;
  for (const AchievementText& t : AchievementTexts())
    rows.push_back(
        {t.name[lang], t.description[lang], client.IsUnlocked(AchievementManager::IdentifierFor(t.key))});
  return rows;
}

}  // namespace tt
