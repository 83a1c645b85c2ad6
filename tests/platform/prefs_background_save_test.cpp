// Saves written on the writer's thread: newer snapshots replace waiting ones, the last one always
// reaches the disk (also when the game ends right after saving), and a failed write is logged on the
// main thread and retried.
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files/atomic_write.h"
#include "platform/files/background_writer.h"
#include "platform/prefs/file_preference_store.h"
#include "support/prefs_test_support.h"

namespace tt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using testing_support::TempFolder;
using testing_support::TraceCapture;

// Waits (bounded) until the writer has finished `n` jobs.
void AwaitWritten(const BackgroundWriter& writer, std::uint64_t n) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (writer.counts().written < n && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_GE(writer.counts().written, n);
}

TEST(BackgroundWriter, JobsWaitingBehindAWriteAreReplacedByTheNewestOfTheirFile) {
  BackgroundWriter writer;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::mutex m;
  std::vector<int> ran;
  auto record = [&](int n) {
    std::lock_guard lock(m);
    ran.push_back(n);
  };
  const int fileA = 0, fileB = 0;
  std::atomic<bool> started = false;
  writer.Submit(&fileA, [&] {
    started = true;
    released.wait();
    record(0);
  });
  while (!started)
    std::this_thread::yield();
  for (int n = 1; n <= 50; ++n)
    writer.Submit(&fileA, [&record, n] { record(n); });
  writer.Submit(&fileB, [&] { record(100); });
  release.set_value();
  writer.WaitIdle();

  EXPECT_THAT(ran, ElementsAre(0, 50, 100));  // the other file's job is never dropped
  const BackgroundWriter::Counts c = writer.counts();
  EXPECT_EQ(c.submitted, 52u);
  EXPECT_EQ(c.written, 3u);
  EXPECT_EQ(c.replaced, 49u);
}

TEST(BackgroundWriter, GoingAwayWritesWhatStillWaits) {
  std::atomic<int> last = 0;
  {
    BackgroundWriter writer;
    const int file = 0;
    for (int n = 1; n <= 20; ++n)
      writer.Submit(&file, [&last, n] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        last = n;
      });
  }
  EXPECT_EQ(last, 20);
}

class BackgroundSaves : public ::testing::Test {
 protected:
  std::int32_t OnDisk(const char* key) {
    FilePreferenceStore reread(folder_.path());
    return reread.GetInt(key, -1);
  }
  TempFolder folder_;
};

TEST_F(BackgroundSaves, ABurstOfSavesEndsWithTheLastStateOnDisk) {
  TraceCapture capture;
  BackgroundWriter writer;
  FilePreferenceStore store(folder_.path());
  store.WriteThrough(&writer);
  for (int round = 1; round <= 300; ++round) {
    store.SetInt("round", round);
    store.SetString("payload", std::string(4096, char('a' + round % 26)));
    store.Flush();
  }
  writer.WaitIdle();
  EXPECT_EQ(OnDisk("round"), 300);
  EXPECT_THAT(capture.Lines("save"), SizeIs(300));  // one line per save, made when the snapshot is taken
  EXPECT_EQ(capture.Lines("save").back()["queued"], true);
  EXPECT_THAT(capture.Logs(), IsEmpty());
}

TEST_F(BackgroundSaves, AStoreThatGoesRightAfterSavingLosesNothing) {
  BackgroundWriter writer;
  for (int run = 1; run <= 5; ++run) {
    FilePreferenceStore store(folder_.path());
    EXPECT_EQ(store.GetInt("runs", 0), run - 1);
    store.WriteThrough(&writer);
    store.SetInt("runs", run);
    store.Flush();
  }  // each store waits for its last snapshot as it goes
  EXPECT_EQ(OnDisk("runs"), 5);
}

TEST_F(BackgroundSaves, AFailedWriteIsLoggedOnTheMainThreadAndRetriedByTheNextSave) {
  std::atomic<bool> failing = true;
  SaveFileOptions options;
  options.fault = [&failing](SaveStep step) { return failing && step == SaveStep::kRename; };
  TraceCapture capture;
  BackgroundWriter writer;
  FilePreferenceStore store(folder_.path(), options);
  store.WriteThrough(&writer);
  store.SetInt("best", 7);
  store.Flush();
  AwaitWritten(writer, 1);
  EXPECT_THAT(capture.Logs(), IsEmpty());  // held until the main thread asks
  EXPECT_TRUE(store.Dirty());
  writer.ReportFinished();
  ASSERT_THAT(capture.Logs(), SizeIs(1));
  EXPECT_THAT(capture.Logs()[0], HasSubstr("fail"));
  EXPECT_EQ(OnDisk("best"), -1);

  failing = false;
  store.Flush();  // nothing changed since, but the failed write is still owed
  writer.WaitIdle();
  EXPECT_EQ(OnDisk("best"), 7);
  EXPECT_FALSE(store.Dirty());
}

}  // namespace
}  // namespace tt
