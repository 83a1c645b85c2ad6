#pragma once
// Achievements are asked for by a short key ("3height", "tutorialComplete"); this turns the key into
// the games-service identifier and asks the client to unlock it, every time, without waiting.
#include <string>

namespace tt {

class AchievementManager {
 public:
  // An unknown key (letter case counts) is sent with the empty identifier; the client decides.
  static void UpdateAchievement(const std::string& achievement);

  // The identifier for a key, or "" when the key is not one of the twelve.
  static const std::string& IdentifierFor(const std::string& achievement);
};

}  // namespace tt
