#pragma once
// The phone's games service: sign-in, leaderboards, achievements. All calls happen on the main thread;
// a callback may run inside the call, and may even destroy the client, so a client does nothing after
// invoking one. Every public call is traced here before it reaches the implementation.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/games_records.h"

namespace tt {

// Every setting at its default; the fields arrive with the first real service.
struct ClientConfiguration {};

class GamesClient {
 public:
  enum class Screen { kLeaderboards, kAchievements };
  using Callback = std::function<void(bool)>;

  GamesClient() = default;
  GamesClient(const GamesClient&) = delete;
  GamesClient& operator=(const GamesClient&) = delete;
  virtual ~GamesClient() = default;

  void Initialize(const ClientConfiguration& configuration);
  void SetDebugLogging(bool on);
  void Activate();
  // An empty callback is allowed and means "not interested".
  void SignIn(Callback callback, bool silent);
  void ReportScore(std::int64_t score, const std::string& leaderboardId, Callback callback);
  void UnlockAchievement(const std::string& achievementId, Callback callback);
  void ShowLeaderboards();
  void ShowAchievements();

  // A client without screens of its own hands the Show calls to the game's screens through this hook
  // and lets them read its records; a phone's service shows its own and returns no records. An empty
  // hook unhooks.
  using ScreenHook = std::function<void(Screen)>;
  void SetScreenHook(ScreenHook hook) { screenHook_ = std::move(hook); }
  virtual const GamesRecords* Records() const { return nullptr; }

 protected:
  // Callbacks handed to these hooks are never empty.
  virtual void DoInitialize(const ClientConfiguration& configuration) = 0;
  virtual void DoSetDebugLogging(bool on) = 0;
  virtual void DoActivate() = 0;
  virtual void DoSignIn(Callback callback, bool silent) = 0;
  virtual void DoReportScore(std::int64_t score, const std::string& leaderboardId, Callback callback) = 0;
  virtual void DoUnlockAchievement(const std::string& achievementId, Callback callback) = 0;
  virtual void DoShow(Screen screen) = 0;
  const ScreenHook& screenHook() const { return screenHook_; }

 private:
  ScreenHook screenHook_;
};

// "leaderboards" or "achievements", as in the trace.
const char* ScreenName(GamesClient::Screen screen);

}  // namespace tt
