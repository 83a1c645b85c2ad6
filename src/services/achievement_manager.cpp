#include "services/achievement_manager.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/events.h"
#include "platform/platform_context.h"
#include "platform/services/games_client.h"
#include "services/gpgs_ids.h"

namespace tt {

namespace {

struct AchievementKey {
  std::string_view key;
  const char* identifier;
};

constexpr AchievementKey kAchievementKeys[] = {
    {"3height", GPGSIds::achievement_threes_a_crowd},
    {"5height", GPGSIds::achievement_now_were_getting_somewhere},
    {"7height", GPGSIds::achievement_professional_stacker},
    {"10height", GPGSIds::achievement_is_that_even_possible},
    {"shortGameComplete", GPGSIds::achievement_short_and_sweet},
    {"longGameComplete", GPGSIds::achievement_long_play},
    {"endlessGameComplete", GPGSIds::achievement_to_infinity_and_beyond},
    {"credits", GPGSIds::achievement_paying_respects},
    {"50games", GPGSIds::achievement_dedicated_stacker},
    {"1000food", GPGSIds::achievement_wasting_food},
    {"allFoodsThrown", GPGSIds::achievement_variety_is_the_spice_of_life},
    {"tutorialComplete", GPGSIds::achievement_escape_tutorial_purgatory},
};

// The identifiers as strings, made once at start-up: an achievement already unlocked is asked for again
// on every throw (all foods thrown), and a new string each time would allocate inside the frame.
const std::vector<std::string> kIdentifiers = [] {
  std::vector<std::string> ids;
  for (const AchievementKey& row : kAchievementKeys)
    ids.emplace_back(row.identifier);
  return ids;
}();

}  // namespace

const std::string& AchievementManager::IdentifierFor(std::string_view achievement) {
  static const std::string kNone;
  for (std::size_t i = 0; i < std::size(kAchievementKeys); ++i)
    if (kAchievementKeys[i].key == achievement) return kIdentifiers[i];
  return kNone;
}

void AchievementManager::UpdateAchievement(std::string_view achievement) {
  const std::string& id = IdentifierFor(achievement);
  // A client that keeps records (the offline one) tells whether this unlock is the first; a phone's
  // service keeps them to itself and shows its own notice.
  const GamesRecords* before = PlatformContext::Games().Records();
  const bool wasLocked = before && !id.empty() && !before->IsUnlocked(id);
  // The outcome is the client's affair; nothing here depends on it.
  PlatformContext::Games().UnlockAchievement(id, [](bool) {});
  if (!wasLocked) return;
  const GamesRecords* after = PlatformContext::Games().Records();
  if (!after || !after->IsUnlocked(id)) return;
  for (const AchievementKey& row : kAchievementKeys)
    if (row.key == achievement) events::AchievementCard::OnAchievementUnlocked.Raise(row.key.data());
}

}  // namespace tt
