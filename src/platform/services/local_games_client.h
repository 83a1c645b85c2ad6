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

class LocalGamesClient final : public GamesClient, public GamesRecords {
 public:
  // options.clock dates the scores and unlocks as well as the names of files kept aside.
  explicit LocalGamesClient(const std::filesystem::path& dataDir, SaveFileOptions options = {});

  // The game's screens show what it holds (opened through the screen hook; without one, Show* calls
  // are only traced).
  const GamesRecords* Records() const override { return this; }
  std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const override;
  std::vector<ScoreEntry> TopScores(const std::string& leaderboardId) const override;
  bool IsUnlocked(const std::string& achievementId) const override;
  std::optional<std::string> UnlockedAt(const std::string& achievementId) const override;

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
  bool dirty_ = false;
  bool signedIn_ = false;
  bool debugLogging_ = false;
  bool emptyScoreIdLogged_ = false;
  bool emptyAchievementIdLogged_ = false;
};

}  // namespace tt
