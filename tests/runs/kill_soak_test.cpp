// The real binary killed with SIGKILL at random moments of autoplay games (throws and their saves, the
// end of a game, the game-over screen), again and again on one data folder. After every kill the next
// start must find its files complete and its progress never behind what an earlier start found: never
// corrupt, never backwards, never reset. And a game whose card has appeared is never lost, whenever the
// kill comes after it. The short forms run with the tests; `make soak` sets TT_SOAK_KILLS and
// TT_SOAK_CARD_KILLS for the long ones.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

int KillsToRun(const char* variable, int fallback) {
  const char* asked = std::getenv(variable);
  const int n = asked ? std::atoi(asked) : 0;
  return n > 0 ? n : fallback;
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
  const int kills = KillsToRun("TT_SOAK_KILLS", 10);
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

// One autoplay game traced through a FIFO, which the game writes as it goes (each frame's lines once the
// frame is done), so the moments of the game can be seen while it runs.
struct TracedRun {
  std::optional<double> gameOver;  // the game time of GameOverScreen.OnGameOver
  bool card = false;               // the card's message was set: the player has seen the game end
  double lastTime = 0;             // of the last line that arrived
  std::vector<double> times;       // of every line, in order
  // Wall seconds from the arrival of the end to the arrival of the last line.
  double wallAfterEnd = 0;
  bool killed = false;
};

// Runs a short autoplay game of `seed`; `killAfterEnd` (wall seconds after the end's line arrived)
// kills it then, unless it has ended on its own.
TracedRun RunTraced(const std::filesystem::path& folder, const std::filesystem::path& fifo, int seed,
                    std::optional<double> killAfterEnd) {
  using Clock = std::chrono::steady_clock;
  TracedRun run;
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_GE(reader, 0) << fifo;
  if (reader < 0) return run;
  const pid_t child = ::fork();
  if (child == 0) {
    const std::string seedText = std::to_string(seed);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execl(TT_BINARY, TT_BINARY, "--headless", "--autoplay", "--mode", "short", "--seed", seedText.c_str(),
            "--data-dir", folder.c_str(), "--trace", fifo.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  std::string pending;
  Clock::time_point endArrived, lastArrived;
  std::optional<Clock::time_point> killAt;
  auto take = [&](std::string_view bytes) {
    pending.append(bytes);
    for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) {
      const nlohmann::json line = nlohmann::json::parse(pending.substr(0, eol), nullptr, false);
      if (!line.is_object() || !line.contains("t")) continue;
      run.lastTime = line["t"].get<double>();
      run.times.push_back(run.lastTime);
      lastArrived = Clock::now();
      if (!run.gameOver && line.value("name", "") == "GameOverScreen.OnGameOver") {
        run.gameOver = run.lastTime;
        endArrived = lastArrived;
        if (killAfterEnd)
          killAt = endArrived + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(*killAfterEnd));
      }
      if (line.value("object", "") == "Game Over Message") run.card = true;
    }
  };
  auto drain = [&] {
    char buffer[1 << 16];
    ssize_t got;
    while ((got = ::read(reader, buffer, sizeof buffer)) > 0)
      take(std::string_view(buffer, static_cast<std::size_t>(got)));
  };
  int status = 0;
  bool ended = false;
  while (!ended) {
    drain();
    if (killAt && Clock::now() >= *killAt) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      run.killed = WIFSIGNALED(status);
      break;
    }
    ended = ::waitpid(child, &status, WNOHANG) == child;
    // Wakes for the next lines, or in time for the kill.
    timespec wait{0, 200'000};
    pollfd fd{reader, POLLIN, 0};
    ::ppoll(&fd, 1, &wait, nullptr);
  }
  drain();  // what the game wrote before it went
  ::close(reader);
  if (run.gameOver) run.wallAfterEnd = std::chrono::duration<double>(lastArrived - endArrived).count();
  return run;
}

// A game whose card has appeared is counted on disk already: killed at random moments of the 1.5 s after
// its end (the card growing, the elements sliding out), the next start finds it every time. Each kill
// starts from an empty folder with a seed whose undisturbed run was traced first, so the run is the same
// game, and the lines it left tell where it died: between its last line and the next one of the
// undisturbed trace. A kill proved to have landed within the 1.5 s counts; there must be some.
TEST(KillSoak, AGameWhoseCardAppearedIsNeverLost) {
  SetLogToStderr(false);
  TempFolder scratch;
  const auto fifo = scratch / "trace.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  constexpr double kWindow = 1.5;
  const int kills = KillsToRun("TT_SOAK_CARD_KILLS", 6);

  // The undisturbed run of each seed (one seed for every 50 kills): its lines, and how long its
  // game's last seconds take here.
  struct Seed {
    int seed;
    TracedRun undisturbed;
  };
  std::vector<Seed> seeds;
  for (int i = 0; i < (kills + 49) / 50; ++i) {
    const auto folder = scratch / ("calm-" + std::to_string(i));
    TracedRun calm = RunTraced(folder, fifo, 7 + i, std::nullopt);
    ASSERT_TRUE(calm.gameOver && calm.card && !calm.killed) << "seed " << 7 + i << " never ended";
    ASSERT_GT(calm.lastTime, *calm.gameOver + kWindow) << "the run ends inside the window";
    ASSERT_EQ(Load(folder).games, 1);
    seeds.push_back({7 + i, std::move(calm)});
  }

  std::mt19937 random(20270101);
  int runs = 0, cards = 0, inside = 0, lost = 0;
  for (int n = 0; n < kills && !HasFailure(); ++n, ++runs) {
    const Seed& s = seeds[static_cast<std::size_t>(n) % seeds.size()];
    const TracedRun& calm = s.undisturbed;
    SCOPED_TRACE("kill " + std::to_string(n) + ", seed " + std::to_string(s.seed));
    // A moment of the window in game time, made wall time by the pace of the undisturbed run.
    const double wallPerGameSecond = calm.wallAfterEnd / (calm.lastTime - *calm.gameOver);
    const double gameMoment = std::uniform_real_distribution<double>(0, kWindow)(random);
    const auto folder = scratch / ("kill-" + std::to_string(n));
    const TracedRun run = RunTraced(folder, fifo, s.seed, gameMoment * wallPerGameSecond);
    ASSERT_TRUE(run.gameOver) << "killed before its end";
    // It died no earlier than its last line and no later than the undisturbed run's next one.
    const auto next = std::upper_bound(calm.times.begin(), calm.times.end(), run.lastTime);
    if (run.killed && next != calm.times.end() && *next <= *run.gameOver + kWindow) ++inside;
    const Progress found = Load(folder);
    if (run.card) {
      ++cards;
      EXPECT_EQ(found.games, 1) << "the card appeared, yet the game was lost (killed "
                                << run.lastTime - *run.gameOver << " s or more after the end)";
      lost += found.games != 1;
    }
  }
  EXPECT_GT(inside, 0) << "no kill landed in the " << kWindow << " s after the end";
  RecordProperty("kills_inside_window", inside);
  RecordProperty("cards_seen", cards);
  RecordProperty("games_lost", lost);
  std::printf("KillSoak: %d kills, %d proved inside the %.1f s after the end, %d with the card seen, %d lost\n",
              runs, inside, kWindow, cards, lost);
  SetLogToStderr(true);
}

}  // namespace
}  // namespace tt
