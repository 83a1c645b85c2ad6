/*
 * Passes the games service calls on in two steps: a trace line when tracing is on, then the
 * matching Do hook of the derived client. Callbacks go through OrNothing on the way, so a hook can
 * invoke one without testing it. Both Show calls end in the same hook, told apart by the Screen
 * value.
 */
#include "platform/services/games_client.h"

#include <utility>

#include "platform/trace/trace.h"

namespace tt {

namespace {

GamesClient::Callback OrNothing(GamesClient::Callback callback) {
  // Invoking an empty std::function throws, so an empty one is replaced by a lambda that ignores
  // the result.
  if (callback) return callback;
  return [](bool) {};
}

}  // namespace

const char* ScreenName(GamesClient::Screen screen) {
  return screen == GamesClient::Screen::kLeaderboards ? "leaderboards" : "achievements";
}

void GamesClient::Initialize(const ClientConfiguration& configuration) {
  if (trace::Enabled()) trace::Line("service").Str("op", "init");
  DoInitialize(configuration);
}

void GamesClient::SetDebugLogging(bool on) {
  if (trace::Enabled()) trace::Line("service").Str("op", "debug").Bool("on", on);
  DoSetDebugLogging(on);
}

void GamesClient::Activate() {
  if (trace::Enabled()) trace::Line("service").Str("op", "activate");
  DoActivate();
}

void GamesClient::SignIn(Callback callback, bool silent) {
  if (trace::Enabled()) trace::Line("service").Str("op", "signin").Bool("silent", silent);
  // The hook may run the callback at once and so destroy this client: no member may be touched
  // after this line.
  DoSignIn(OrNothing(std::move(callback)), silent);
}

void GamesClient::ReportScore(std::int64_t score, const std::string& leaderboardId, Callback callback) {
  if (trace::Enabled()) {
    trace::Line("service").Str("op", "score").Str("id", leaderboardId).Int("score", score);
  }
  DoReportScore(score, leaderboardId, OrNothing(std::move(callback)));
}

void GamesClient::UnlockAchievement(const std::string& achievementId, Callback callback) {
  if (trace::Enabled()) trace::Line("service").Str("op", "unlock").Str("id", achievementId);
  DoUnlockAchievement(achievementId, OrNothing(std::move(callback)));
}

void GamesClient::ShowLeaderboards() {
  // The name is spelled out here and in ScreenName, so the two must change together.
  if (trace::Enabled()) trace::Line("service").Str("op", "show").Str("screen", "leaderboards");
  DoShow(Screen::kLeaderboards);
}

void GamesClient::ShowAchievements() {
  if (trace::Enabled()) trace::Line("service").Str("op", "show").Str("screen", "achievements");
  DoShow(Screen::kAchievements);
}

}  // namespace tt
