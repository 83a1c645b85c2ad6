// games.json written on the save writer's thread: a report returns before the file is touched, the
// newest records always reach the disk (also when the run ends right after a report), and a failed
// write is logged on the main thread and retried by the next report.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/platform_setup.h"
#include "platform/files/atomic_write.h"
#include "platform/files/background_writer.h"
#include "platform/platform_context.h"
#include "platform/services/local_games_client.h"
#include "support/prefs_test_support.h"

namespace tt {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testing_support::TempFolder;
using testing_support::TraceCapture;

class BackgroundGamesSaves : public ::testing::Test {
 protected:
  std::optional<std::int64_t> BestOnDisk(const std::string& id) {
    return LocalGamesClient(folder_.path()).BestScore(id);
  }
  TempFolder folder_;
};

TEST_F(BackgroundGamesSaves, AReportReturnsBeforeTheFileIsWritten) {
  BackgroundWriter writer;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> busy = false;
  const int otherFile = 0;
  writer.Submit(&otherFile, [&] {
    busy = true;
    released.wait();
  });
  while (!busy)
    std::this_thread::yield();

  LocalGamesClient client(folder_.path());
  client.WriteThrough(&writer);
  client.ReportScore(420, "tower", nullptr);
  EXPECT_FALSE(std::filesystem::exists(folder_ / kGamesFileName));  // waits behind the other write
  EXPECT_FALSE(client.Dirty());                                     // handed over, not lost
  release.set_value();
  writer.WaitIdle();
  EXPECT_EQ(BestOnDisk("tower"), 420);
}

TEST_F(BackgroundGamesSaves, ABurstOfReportsEndsWithTheLastStateOnDisk) {
  TraceCapture capture;
  BackgroundWriter writer;
  LocalGamesClient client(folder_.path());
  client.WriteThrough(&writer);
  for (int round = 1; round <= 300; ++round)
    client.ReportScore(round, "tower", nullptr);
  client.UnlockAchievement("first-stack", nullptr);
  writer.WaitIdle();

  EXPECT_EQ(BestOnDisk("tower"), 300);
  EXPECT_TRUE(LocalGamesClient(folder_.path()).IsUnlocked("first-stack"));
  const auto saves = capture.Lines("save");
  ASSERT_THAT(saves, SizeIs(301));  // one line per change, made when the snapshot is taken
  for (const auto& save : saves)
    EXPECT_EQ(save["queued"], true);
  EXPECT_THAT(capture.Logs(), IsEmpty());
}

TEST_F(BackgroundGamesSaves, AClientThatGoesRightAfterAReportLosesNothing) {
  BackgroundWriter writer;
  for (int run = 1; run <= 5; ++run) {
    LocalGamesClient client(folder_.path());
    EXPECT_EQ(client.BestScore("tower").value_or(0), (run - 1) * 10);
    client.WriteThrough(&writer);
    client.ReportScore(run * 10, "tower", nullptr);
  }  // each client waits for its last snapshot as it goes
  EXPECT_EQ(BestOnDisk("tower"), 50);
}

TEST_F(BackgroundGamesSaves, TheEndOfARunWaitsForBothFiles) {
  {
    PlatformServices services(folder_.path());
    PlatformContext::Games().ReportScore(1234, "tower", nullptr);
    PlatformContext::Preferences().SetInt("runs", 1);
    PlatformContext::Preferences().Flush();
  }
  EXPECT_EQ(BestOnDisk("tower"), 1234);
  EXPECT_EQ(FilePreferenceStore(folder_.path()).GetInt("runs", 0), 1);
}

TEST_F(BackgroundGamesSaves, AFailedWriteIsLoggedOnTheMainThreadAndRetriedByTheNextReport) {
  std::atomic<bool> failing = true;
  SaveFileOptions options;
  options.fault = [&failing](SaveStep step) { return failing && step == SaveStep::kRename; };
  TraceCapture capture;
  BackgroundWriter writer;
  LocalGamesClient client(folder_.path(), options);
  client.WriteThrough(&writer);
  client.ReportScore(77, "tower", nullptr);
  writer.WaitIdle();
  EXPECT_TRUE(client.Dirty());
  ASSERT_THAT(capture.Logs(), SizeIs(1));  // logged by WaitIdle, on this thread
  EXPECT_THAT(capture.Logs()[0], HasSubstr("fail"));
  EXPECT_FALSE(BestOnDisk("tower").has_value());

  failing = false;
  client.Flush();  // nothing changed since, but the failed write is still owed
  writer.WaitIdle();
  EXPECT_EQ(BestOnDisk("tower"), 77);
  EXPECT_FALSE(client.Dirty());
  EXPECT_EQ(capture.Lines("save").back()["failed"], 1);
}

}  // namespace
}  // namespace tt
