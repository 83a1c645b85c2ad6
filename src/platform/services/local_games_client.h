#pragma once
// The default, offline games service. Sign-in always succeeds; scores and achievements are kept in
// games.json in the data folder, saved crash-safely whenever a report or unlock changes something:
// at once, or on a background writer's thread once WriteThrough has given it one.
// The in-game screens read the records through the queries below.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/background_writer.h"
#include "platform/files/json_save_file.h"
#include "platform/services/games_client.h"
#include "platform/services/games_progress.h"

namespace tt {

inline constexpr char kGamesFileName[] = "games.json";

class LocalGamesClient final : public GamesClient, public GamesRecords {
 public:
  // options.clock dates the scores and unlocks as well as the names of files kept aside.
  explicit LocalGamesClient(const std::filesystem::path& dataDir, SaveFileOptions options = {});
  // Waits for its last snapshot to be written.
  ~LocalGamesClient() override;
  LocalGamesClient(const LocalGamesClient&) = delete;
  LocalGamesClient& operator=(const LocalGamesClient&) = delete;

  // From now on a save takes a snapshot of the records and hands it to `writer`, which writes it on its
  // own thread (nullptr: saves are written before the call returns). The writer must outlive the
  // client's use of it. A failed background write leaves the change pending for the next save.
  void WriteThrough(BackgroundWriter* writer);

  // The game's screens show what it holds (opened through the screen hook; without one, Show* calls
  // are only traced).
  const GamesRecords* Records() const override { return this; }
  std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const override;
  std::vector<ScoreEntry> TopScores(const std::string& leaderboardId) const override;
  bool IsUnlocked(const std::string& achievementId) const override;
  std::optional<std::string> UnlockedAt(const std::string& achievementId) const override;

  bool SignedIn() const { return signedIn_; }
  // True while a change waits for a successful save; every report, unlock or Flush retries it.
  bool Dirty() const { return dirty_ || writeFailed_; }
  // False when a write made here failed; a background write reports true once queued.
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
  // True for an empty id, logging the first of each kind: a debug line where such calls are
  // `expected` (a tutorial's score), else a warning.
  bool RejectEmptyId(const std::string& id, const char* what, bool& logged, bool expected);
  // The date of a report or unlock, in text kept for it.
  const std::string& Now();
  void WriteSnapshot();  // on the writer's thread
  // The records' text into text_, within the file's limit (see GamesProgress::DropOldest).
  void WriteWithinLimit(GamesProgress& progress);

  JsonSaveFile file_;
  WallClock clock_;
  GamesProgress progress_;
  std::string now_;
  bool dirty_ = false;
  BackgroundWriter* writer_ = nullptr;
  std::mutex snapshotMutex_;
  GamesProgress snapshot_;  // what the next background write saves
  // The file's text, kept from save to save. Used by whichever thread writes: the writer's, or the
  // caller's without one (WriteThrough waits between the two).
  std::string text_;
  std::atomic<bool> writeFailed_ = false;
  std::atomic<int> backgroundFailures_ = 0;  // for the trace, as file_.FailedSaves() without a writer
  bool signedIn_ = false;
  bool debugLogging_ = false;
  bool emptyScoreIdLogged_ = false;
  bool emptyAchievementIdLogged_ = false;
};

}  // namespace tt
