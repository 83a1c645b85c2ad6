#include "platform/services/local_games_client.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/files/data_dir.h"
#include "platform/services/games_file_format.h"
#include "platform/trace/trace.h"

namespace tt {

namespace {

SaveFileOptions WithClock(SaveFileOptions options) {
  if (!options.clock) options.clock = SystemWallClock();
  return options;
}

}  // namespace

void LocalGamesClient::WriteWithinLimit(GamesProgress& progress) {
  WriteGamesText(progress, text_);
  // The file could not be loaded again past its limit: the oldest entries give way instead, so a file
  // that has grown to the limit keeps being saved rather than never again.
  std::size_t dropped = 0;
  while (text_.size() > file_.MaxBytes()) {
    const std::size_t step = progress.DropOldest(text_.size() - file_.MaxBytes());
    if (step == 0) break;
    dropped += step;
    WriteGamesText(progress, text_);
  }
  if (dropped > 0)
    LogWarning(file_.Path().string() + ": the records outgrew the file's limit of " +
               std::to_string(file_.MaxBytes()) + " bytes; the oldest " + std::to_string(dropped) +
               " entries gave way");
}

LocalGamesClient::LocalGamesClient(const std::filesystem::path& dataDir, SaveFileOptions options)
    : file_(dataDir / kGamesFileName, WithClock(options)), clock_(WithClock(options).clock) {
  // A folder already told about (or another copy's) needs no line of its own here.
  if (auto error = EnsureDataDir(dataDir); error && !options.folderReported && !options.readOnly)
    LogWarning(*error + "; scores and achievements are not kept");
  text_.reserve(kSaveTextRoom);
  now_.reserve(32);
  std::optional<nlohmann::json> document = file_.Load(CheckGamesDocument);
  if (!document) return;
  DecodedGamesProgress decoded = DecodeGamesProgress(*document);
  for (const std::string& problem : decoded.problems) {
    LogWarning(file_.Path().string() + ": " + problem);
  }
  progress_ = std::move(decoded.progress);
}

std::optional<std::int64_t> LocalGamesClient::BestScore(const std::string& leaderboardId) const {
  const LeaderboardRecord* record = progress_.Leaderboard(leaderboardId);
  if (record == nullptr) return std::nullopt;
  return record->best;
}

std::vector<ScoreEntry> LocalGamesClient::TopScores(const std::string& leaderboardId) const {
  const LeaderboardRecord* record = progress_.Leaderboard(leaderboardId);
  return record == nullptr ? std::vector<ScoreEntry>{} : record->top;
}

bool LocalGamesClient::IsUnlocked(const std::string& achievementId) const {
  return progress_.UnlockDate(achievementId) != nullptr;
}

std::optional<std::string> LocalGamesClient::UnlockedAt(const std::string& achievementId) const {
  const std::string* date = progress_.UnlockDate(achievementId);
  if (date == nullptr) return std::nullopt;
  return *date;
}

LocalGamesClient::~LocalGamesClient() {
  // A queued job holds `this` and uses file_, text_ and snapshot_, so it must end before the
  // members are destroyed.
  if (writer_) writer_->WaitIdle();
}

void LocalGamesClient::WriteThrough(BackgroundWriter* writer) {
  // The old writer must be idle before the switch, or its job and the next save could use text_
  // and file_ at once.
  if (writer_) writer_->WaitIdle();
  writer_ = writer;
}

void LocalGamesClient::WriteSnapshot() {
  {
    std::lock_guard lock(snapshotMutex_);
    WriteWithinLimit(snapshot_);
  }
  if (file_.SaveText(text_)) return;
  writeFailed_ = true;
  ++backgroundFailures_;
}

bool LocalGamesClient::Flush() {
  // A background write that failed leaves its change pending, as a failed write here does.
  if (writeFailed_.exchange(false)) dirty_ = true;
  if (!dirty_) return true;
  if (writer_) {
    // The snapshot is taken here; the file is written (and only touched) on the writer's thread.
    {
      std::lock_guard lock(snapshotMutex_);
      progress_.CopyInto(snapshot_);
    }
    writer_->Submit(this, [this] { WriteSnapshot(); });
    dirty_ = false;
    if (trace::Enabled())
      trace::Line("save")
          .Str("file", file_.Path().string())
          .Bool("queued", true)
          .Int("failed", backgroundFailures_);
    return true;
  }
  WriteWithinLimit(progress_);
  const bool ok = file_.SaveText(text_);
  if (ok) dirty_ = false;
  if (trace::Enabled())
    trace::Line("save").Str("file", file_.Path().string()).Bool("ok", ok).Int("failed", file_.FailedSaves());
  return ok;
}

const std::string& LocalGamesClient::Now() {
  WriteIsoUtcDateTime(clock_(), now_);
  return now_;
}

bool LocalGamesClient::RejectEmptyId(const std::string& id, const char* what, bool& logged, bool expected) {
  if (!id.empty()) return false;
  if (!logged) {
    const std::string line = std::string("games service: ignoring a call with an empty ") + what + " id";
    // A tutorial's score is reported to no leaderboard, every time: a debug line, not a warning.
    if (expected)
      Log(line);
    else
      LogWarning(line);
  }
  logged = true;
  return true;
}

void LocalGamesClient::DoInitialize(const ClientConfiguration&) {}

void LocalGamesClient::DoSetDebugLogging(bool on) {
  debugLogging_ = on;
}

void LocalGamesClient::DoActivate() {}

void LocalGamesClient::DoSignIn(Callback callback, bool) {
  // Set before the callback, so that code it runs already sees SignedIn() true.
  signedIn_ = true;
  callback(true);
}

void LocalGamesClient::DoReportScore(std::int64_t score, const std::string& leaderboardId,
                                     Callback callback) {
  if (RejectEmptyId(leaderboardId, "leaderboard", emptyScoreIdLogged_, true)) {
    callback(false);
    return;
  }
  // With a best of 350, a report of 200 leaves the best alone but still counts as a change if the
  // top ten has room.
  if (progress_.AddScore(leaderboardId, score, Now())) {
    dirty_ = true;
    if (debugLogging_ && DebugLinesWanted()) {
      Log("games service: " + leaderboardId + " now has best " + std::to_string(*BestScore(leaderboardId)));
    }
  }
  // Runs even when nothing changed, since an earlier save may still be pending. The answer below
  // is true whatever the outcome: it says the report was taken, not that it was stored.
  Flush();
  // Last: the callback may destroy this client.
  callback(true);
}

void LocalGamesClient::DoUnlockAchievement(const std::string& achievementId, Callback callback) {
  if (RejectEmptyId(achievementId, "achievement", emptyAchievementIdLogged_, false)) {
    callback(false);
    return;
  }
  // Asked again on every throw once all foods are thrown: the date is made only for a first unlock.
  if (!IsUnlocked(achievementId) && progress_.Unlock(achievementId, Now())) {
    dirty_ = true;
    if (debugLogging_ && DebugLinesWanted()) Log("games service: unlocked " + achievementId);
  }
  Flush();
  callback(true);
}

void LocalGamesClient::DoShow(Screen screen) {
  if (screenHook()) screenHook()(screen);
}

}  // namespace tt
