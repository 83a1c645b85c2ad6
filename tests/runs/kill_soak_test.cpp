// The real binary killed with SIGKILL at random moments of autoplay games (throws and their saves, the
// end of a game, the game-over screen), again and again on one data folder. After every kill the next
// start must find its files complete and its progress never behind what an earlier start found: never
// corrupt, never backwards, never reset. The short form runs with the tests; `make soak` sets
// TT_SOAK_KILLS for the long one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/static_data.h"
#include "platform/engine/log.h"
#include "platform/files/json_save_file.h"
#include "platform/prefs/file_preference_store.h"
#include "platform/services/games_file_format.h"
#include "platform/services/local_games_client.h"
#include "support/prefs_test_support.h"

namespace tt {
namespace {

using testing_support::TempFolder;
using testing_support::TraceCapture;

int KillsToRun() {
  const char* asked = std::getenv("TT_SOAK_KILLS");
  const int n = asked ? std::atoi(asked) : 0;
  return n > 0 ? n : 10;
}

// What one start of the game finds in the folder.
struct Progress {
  int games = 0, thrown = 0;
  float bestShort = 0, bestLong = 0, bestEndless = 0;
  std::string kinds;
  std::map<std::string, std::int64_t> bests;
  std::set<std::string> unlocked;
};

// Loads the folder as the next start would (the real readers), failing the test on anything kept aside.
Progress Load(const std::filesystem::path& folder) {
  TraceCapture capture;
  Progress p;
  {
    FilePreferenceStore store(folder);
    LocalGamesClient games(folder);
    p.games = store.GetInt(StaticData::Key("totalGamesPlayed"), 0);
    p.thrown = store.GetInt(StaticData::Key("totalFruitThrown"), 0);
    p.bestShort = store.GetFloat(StaticData::Key("bestHeight_SHORT"), 0);
    p.bestLong = store.GetFloat(StaticData::Key("bestHeight_LONG"), 0);
    p.bestEndless = store.GetFloat(StaticData::Key("bestHeight_ENDLESS"), 0);
    p.kinds = store.GetString(StaticData::Key("typesOfFruitThrown"), "");
  }
  for (const std::string& line : capture.Logs()) {
    // A temporary left by a save the kill cut short is expected; anything else is not.
    EXPECT_THAT(line, ::testing::HasSubstr("left by an unfinished save")) << line;
  }
  if (std::filesystem::exists(folder / "games.json")) {
    ParsedSave parsed =
        ParseSaveBytes(testing_support::ReadText(folder / "games.json"), {}, CheckGamesDocument);
    EXPECT_TRUE(parsed.document) << parsed.problem;
    if (parsed.document) {
      const GamesProgress progress = DecodeGamesProgress(*parsed.document).progress;
      for (const auto& [id, record] : progress.Leaderboards())
        p.bests[id] = record.best;
      for (const auto& [id, date] : progress.Achievements())
        p.unlocked.insert(id);
    }
  }
  return p;
}

void ExpectNotBehind(const Progress& now, const Progress& before) {
  EXPECT_GE(now.games, before.games);
  EXPECT_GE(now.thrown, before.thrown);
  EXPECT_GE(now.bestShort, before.bestShort);
  EXPECT_GE(now.bestLong, before.bestLong);
  EXPECT_GE(now.bestEndless, before.bestEndless);
  for (std::size_t i = 0; i < before.kinds.size(); ++i)
    EXPECT_FALSE(before.kinds[i] == '1' && (i >= now.kinds.size() || now.kinds[i] != '1')) << "kind " << i;
  for (const auto& [id, best] : before.bests)
    EXPECT_GE(now.bests.count(id) ? now.bests.at(id) : -1, best) << id;
  for (const std::string& id : before.unlocked)
    EXPECT_TRUE(now.unlocked.count(id)) << id;
}

// Runs one autoplay game and returns how it ended; killed after `killAfter` unless it ends first.
bool RunAndKill(const std::filesystem::path& folder, const char* mode, int seed,
                std::chrono::microseconds killAfter) {
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string seedText = std::to_string(seed);
    // Not a shell: stdout and stderr go nowhere, so the game never waits on a full pipe.
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execl(TT_BINARY, TT_BINARY, "--headless", "--autoplay", "--mode", mode, "--seed", seedText.c_str(),
            "--data-dir", folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + killAfter;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(child, &status, WNOHANG) == child) return false;  // ended on its own
    ::usleep(200);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

TEST(KillSoak, TheNextStartFindsEveryFileWholeAndNothingLost) {
  SetLogToStderr(false);
  TempFolder scratch;
  const auto folder = scratch / "data";
  const char* modes[] = {"short", "short", "tutorial", "short"};

  // How long an undisturbed game takes here (sanitizer builds are much slower), to spread the kills
  // over all of it: throws, the end of the game and the game-over screen.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_FALSE(RunAndKill(folder, "short", 1, std::chrono::minutes(2)));
  const auto gameTime =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  Progress before = Load(folder);
  ASSERT_GT(before.games, 0) << "the undisturbed game was not counted";

  std::mt19937 random(20261224);
  // Half the kills anywhere in a game, half near its end: the last throws, the count and its save, the
  // game-over screen, and the save when the run ends.
  std::uniform_int_distribution<long> anywhere(0, gameTime.count() * 11 / 10);
  std::uniform_int_distribution<long> nearTheEnd(gameTime.count() * 7 / 10, gameTime.count() * 11 / 10);
  int killed = 0;
  const int kills = KillsToRun();
  for (int n = 0; n < kills && !HasFailure(); ++n) {
    SCOPED_TRACE("run " + std::to_string(n));
    const long after = n % 2 == 0 ? anywhere(random) : nearTheEnd(random);
    killed += RunAndKill(folder, modes[(n / 2) % 4], n + 2, std::chrono::microseconds(after));
    const Progress now = Load(folder);
    ExpectNotBehind(now, before);
    before = now;
  }
  EXPECT_GT(killed, kills / 4) << "most runs ended before their kill: the kills tested little";
  EXPECT_GT(before.thrown, 0);
  RecordProperty("kills", killed);
  RecordProperty("games_counted", before.games);
  SetLogToStderr(true);
}

}  // namespace
}  // namespace tt
