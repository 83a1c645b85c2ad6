#pragma once
// The default, offline games service. Sign-in always succeeds; scores and achievements are kept in
// games.json in the data folder, saved crash-safely whenever a report or unlock changes something.
// The in-game screens read the records through the queries below.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files/json_save_file.h"
#include "platform/services/games_client.h"
#include "platform/services/games_progress.h"

namespace tt {

inline constexpr char kGamesFileName[] = "games.json";

class LocalGamesClient final : public GamesClient {
 public:
  // options.clock dates the scores and unlocks as well as the names of files kept aside.
  explicit LocalGamesClient(const std::filesystem::path& dataDir, SaveFileOptions options = {});

  // The UI opens its screens through this hook; without one, Show* calls are only traced.
  void SetScreenHook(std::function<void(Screen)> hook) { screenHook_ = std::move(hook); }

  std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const;
  // Best first, at most kTopScoreCount; empty for an unknown id.
  std::vector<ScoreEntry> TopScores(const std::string& leaderboardId) const;
  bool IsUnlocked(const std::string& achievementId) const;
  // The ISO date-time of the first unlock.
  std::optional<std::string> UnlockedAt(const std::string& achievementId) const;

  bool SignedIn() const { return signedIn_; }
  // True while a change waits for a successful save; every report, unlock or Flush retries it.
  bool Dirty() const { return dirty_; }
  bool Flush();
  const std::filesystem::path& FilePath() const { return file_.Path(); }

 protected:
  void DoInitialize(const ClientConfiguration& configuration) override;
  void DoSetDebugLogging(bool on) override;
  void DoActivate() override;
  void DoSignIn(Callback callback, bool silent) override;
  void DoReportScore(std::int64_t score, const std::string& leaderboardId, Callback callback) override;
  void DoUnlockAchievement(const std::string& achievementId, Callback callback) override;
  void DoShow(Screen screen) override;

 private:
  bool RejectEmptyId(const std::string& id, const char* what, bool& logged);
  std::string Now() const;

  JsonSaveFile file_;
  WallClock clock_;
  GamesProgress progress_;
  std::function<void(Screen)> screenHook_;
  bool dirty_ = false;
  bool signedIn_ = false;
  bool debugLogging_ = false;
  bool emptyScoreIdLogged_ = false;
  bool emptyAchievementIdLogged_ = false;
};

}  // namespace tt
