#pragma once
// Every text of the games service's two in-game screens, in English and German: the words of the
// screens and, for each of the twelve achievements, a name and a one-line description.
#include <array>
#include <optional>
#include <string>

namespace tt {

enum class ScreenLanguage { English = 0, German = 1 };

// German when the player chose it, English otherwise (also before any choice).
ScreenLanguage ScreenLanguageOf(const std::optional<std::string>& language);

struct AchievementText {
  const char* key;  // as passed to AchievementManager::UpdateAchievement
  std::array<const char*, 2> name;
  std::array<const char*, 2> description;
};
inline constexpr std::size_t kAchievementCount = 12;
const std::array<AchievementText, kAchievementCount>& AchievementTexts();

struct ScreenWords {
  const char* leaderboards;
  const char* achievements;
  const char* noHeights;
  const char* unlocked;
  const char* locked;
};
const ScreenWords& ScreenWordsFor(ScreenLanguage language);

}  // namespace tt
