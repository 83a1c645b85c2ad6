/*
 * Appends an entry for each call and, where there is a callback, answers it before returning with
 * an outcome set beforehand, so a test sees calls and answers in a fixed order.
 */
#include "platform/services/recording_games_client.h"

namespace tt {

void RecordingGamesClient::DoInitialize(const ClientConfiguration&) {
  calls_.push_back({"init"});
}

void RecordingGamesClient::DoSetDebugLogging(bool on) {
  calls_.push_back({"debug", "", 0, on});
}

void RecordingGamesClient::DoActivate() {
  calls_.push_back({"activate"});
}

void RecordingGamesClient::DoSignIn(Callback callback, bool silent) {
  // Stored before the callback runs, so one that reads Calls() or makes another call finds this
  // entry already listed.
  calls_.push_back({"signin", "", 0, silent});
  callback(signInOutcome_);
}

void RecordingGamesClient::DoReportScore(std::int64_t score, const std::string& leaderboardId,
                                         Callback callback) {
  calls_.push_back({"score", leaderboardId, score});
  callback(callOutcome_);
}

void RecordingGamesClient::DoUnlockAchievement(const std::string& achievementId, Callback callback) {
  calls_.push_back({"unlock", achievementId});
  callback(callOutcome_);
}

void RecordingGamesClient::DoShow(Screen screen) {
  calls_.push_back({"show", ScreenName(screen)});
}

}  // namespace tt
