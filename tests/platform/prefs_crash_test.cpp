#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/files/atomic_write.h"
#include "platform/prefs/file_preference_store.h"
#include "support/prefs_test_support.h"

namespace tt {
namespace {

using testing_support::FolderNames;
using testing_support::TempFolder;
using testing_support::TraceCapture;

// Several pages long, so a torn or half-written file could not pass for a complete one.
std::string Payload(int round) {
  return std::to_string(round) + std::string(16 * 1024, char('a' + round % 26));
}
std::int32_t Check(int round) {
  return round * 7 + 3;
}

void SaveRound(FilePreferenceStore& store, int round) {
  store.SetInt("round", round);
  store.SetString("payload", Payload(round));
  store.SetInt("check", Check(round));
  store.Flush();
}

// Loads, reports through `ready` that loading is done, then saves rounds until killed. With `dieAt`, the
// child kills itself just before that step of its third save.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int firstRound, int ready,
                              std::optional<SaveStep> dieAt) {
  SetLogToStderr(false);
  SaveFileOptions options;
  int seen = 0;
  options.fault = [&](SaveStep step) {
    if (dieAt && step == *dieAt && ++seen == 3) ::raise(SIGKILL);
    return false;
  };
  FilePreferenceStore store(folder, options);
  const char go = 1;
  if (::write(ready, &go, 1) != 1) ::_exit(1);
  // Bounded, so a saver that never reaches `dieAt` ends the test with a failure instead of a hang.
  for (int round = firstRound; round < firstRound + (dieAt ? 10 : 100000); ++round) {
    SaveRound(store, round);
  }
  ::_exit(3);
}

class CrashingSaver : public ::testing::Test {
 protected:
  void SetUp() override {
    FilePreferenceStore store(folder_.path());
    SaveRound(store, 0);
  }

  // Runs a saver child from the round after the last one seen, and lets it die: by itself at `dieAt`, or
  // by SIGKILL after `killAfter`.
  void RunAndKill(std::optional<SaveStep> dieAt, std::chrono::microseconds killAfter) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(folder_.path(), lastRound_ + 1, ready[1], dieAt);
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    if (!dieAt) {
      ::usleep(static_cast<useconds_t>(killAfter.count()));
      ASSERT_EQ(::kill(child, SIGKILL), 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  struct Loaded {
    int round;
    bool removedTemporary;
  };

  // Loads like the next start of the game would, and checks the file is one complete save.
  Loaded LoadAndCheck() {
    TraceCapture capture;
    FilePreferenceStore store(folder_.path());
    bool removedTemporary = false;
    for (const std::string& log : capture.Logs()) {
      EXPECT_THAT(log, ::testing::HasSubstr("unfinished save"));
      removedTemporary = true;
    }
    const int round = store.GetInt("round", -1);
    EXPECT_GE(round, lastRound_) << "the saved state went missing or back in time";
    EXPECT_EQ(store.GetInt("check", -1), Check(round));
    EXPECT_EQ(store.GetString("payload", ""), Payload(round));
    EXPECT_THAT(FolderNames(folder_.path()), ::testing::ElementsAre("prefs.json"));
    lastRound_ = round;
    return {round, removedTemporary};
  }

  TempFolder folder_;
  int lastRound_ = 0;
};

TEST_F(CrashingSaver, DeathBeforeEachStepLeavesTheLastCompleteSave) {
  struct Case {
    SaveStep step;
    int savesKept;  // of the three the child began
    bool leavesTemporary;
  };
  const Case cases[] = {
      {SaveStep::kCreateTemp, 2, false}, {SaveStep::kWrite, 2, true},       {SaveStep::kSyncFile, 2, true},
      {SaveStep::kRename, 2, true},      {SaveStep::kSyncFolder, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    const int before = lastRound_;
    RunAndKill(c.step, {});
    const Loaded loaded = LoadAndCheck();
    EXPECT_EQ(loaded.round, before + c.savesKept);
    EXPECT_EQ(loaded.removedTemporary, c.leavesTemporary);
  }
}

TEST_F(CrashingSaver, KillAtRandomMomentsLeavesTheOldOrANewCompleteFile) {
  // Kill within about three saves; measured, because sanitizer builds are much slower.
  TempFolder scratch;
  const auto start = std::chrono::steady_clock::now();
  {
    FilePreferenceStore store(scratch.path());
    SaveRound(store, 1);
  }
  const auto saveTime =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  std::mt19937 random(20261223);
  long window = 3 * saveTime.count();

  // On a loaded machine a child can be killed eight times before its first save is done; then the
  // window widens until one is, so the kills always land among completed saves too.
  for (int attempt = 0; attempt < 8 || (lastRound_ == 0 && attempt < 40); ++attempt) {
    SCOPED_TRACE(attempt);
    if (attempt >= 8) window = std::min(2 * window, 100 * saveTime.count());
    std::uniform_int_distribution<long> killAfter(0, window);
    RunAndKill(std::nullopt, std::chrono::microseconds(killAfter(random)));
    LoadAndCheck();
  }
  EXPECT_GT(lastRound_, 0) << "the child never completed a save, so nothing was tested";
}

}  // namespace
}  // namespace tt
