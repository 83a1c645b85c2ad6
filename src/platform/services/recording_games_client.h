#pragma once
// A games client for tests: records every call in order and answers with configurable outcomes.
#include <vector>

#include "platform/services/games_client.h"

namespace tt {

struct RecordedServiceCall {
  std::string op;          // init, debug, activate, signin, score, unlock, show
  std::string id;          // leaderboard or achievement id; the screen name for "show"
  std::int64_t score = 0;  // for "score"
  bool flag = false;       // the silent flag for "signin", on/off for "debug"

  bool operator==(const RecordedServiceCall&) const = default;
};

class RecordingGamesClient final : public GamesClient {
 public:
  void SetSignInOutcome(bool ok) { signInOutcome_ = ok; }
  // What score reports and unlocks answer.
  void SetCallOutcome(bool ok) { callOutcome_ = ok; }

  const std::vector<RecordedServiceCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 protected:
  void DoInitialize(const ClientConfiguration& configuration) override;
  void DoSetDebugLogging(bool on) override;
  void DoActivate() override;
  void DoSignIn(Callback callback, bool silent) override;
  void DoReportScore(std::int64_t score, const std::string& leaderboardId, Callback callback) override;
  void DoUnlockAchievement(const std::string& achievementId, Callback callback) override;
  void DoShow(Screen screen) override;

 private:
  std::vector<RecordedServiceCall> calls_;
  bool signInOutcome_ = true;
  bool callOutcome_ = true;
};

}  // namespace tt
