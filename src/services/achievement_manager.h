#pragma once
// Achievements are asked for by a short key ("3height", "tutorialComplete"); this turns the key into
// the games-service identifier and asks the client to unlock it, every time, without waiting. An unlock
// that the client's records show to be the first raises AchievementCard.OnAchievementUnlocked.
#include <string>
#include <string_view>

namespace tt {

class AchievementManager {
 public:
  // An unknown key (letter case counts) is sent with the empty identifier; the client decides.
  // The key is a view: a literal key makes no string (most are too long to fit in one without the heap).
  static void UpdateAchievement(std::string_view achievement);

  // The identifier for a key, or "" when the key is not one of the twelve.
  static const std::string& IdentifierFor(std::string_view achievement);
};

}  // namespace tt
