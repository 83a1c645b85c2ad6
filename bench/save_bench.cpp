// What a save costs on each side of the save writer: the heap allocations of the main thread's part
// (taking the snapshot and handing it over, what a throw's frame pays) and of the writer thread's
// part (the JSON, its text and the crash-safe write), for prefs.json and for games.json.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "core/static_data.h"
#include "platform/engine/log.h"
#include "platform/files/background_writer.h"
#include "platform/prefs/file_preference_store.h"
#include "platform/services/local_games_client.h"

namespace tt::bench {
namespace {

std::filesystem::path FreshFolder() {
  std::random_device rd;
  const auto dir = std::filesystem::temp_directory_path() / ("tt-bench-save-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

// Counts, on the writer's own thread, what the jobs submitted between Begin and End allocate.
class WriterCount {
 public:
  explicit WriterCount(BackgroundWriter& writer) : writer_(writer) {}
  void Begin() {
    writer_.Submit(&begin_, [this] { window_.emplace(); });
  }
  std::uint64_t End() {
    writer_.Submit(&end_, [this] {
      counted_ = window_->count();
      window_.reset();
    });
    writer_.WaitIdle();
    return counted_;
  }

 private:
  BackgroundWriter& writer_;
  std::optional<AllocationWindow> window_;  // lives on the writer's thread
  std::uint64_t counted_ = 0;
  const int begin_ = 0, end_ = 0;
};

// What the calls of `once` (given the call's number, from 0) allocate, one an iteration: on this
// thread, and on the writer's thread for the jobs they hand it.
struct SaveAllocations {
  std::uint64_t main = 0, writer = 0, calls = 0;
};
template <class Once>
SaveAllocations CountEach(benchmark::State& state, BackgroundWriter& writer, Once once) {
  SaveAllocations counted;
  WriterCount count(writer);
  for (auto _ : state) {
    count.Begin();
    {
      AllocationWindow window;
      once(counted.calls++);
      counted.main += window.count();
    }
    counted.writer += count.End();
  }
  return counted;
}

// The counters `main_thread_allocs_per_<what>` and `writer_allocs_per_<what>`.
void Report(benchmark::State& state, const SaveAllocations& counted, const std::string& what) {
  const double calls = static_cast<double>(std::max<std::uint64_t>(counted.calls, 1));
  state.counters["main_thread_allocs_per_" + what] = static_cast<double>(counted.main) / calls;
  state.counters["writer_allocs_per_" + what] = static_cast<double>(counted.writer) / calls;
}

// One save per iteration, as a throw makes it: the ten progress values, one of them changed.
void PrefsSave(benchmark::State& state) {
  SetLogToStderr(false);
  const auto folder = FreshFolder();
  SaveAllocations counted;
  {
    BackgroundWriter writer;
    FilePreferenceStore store(folder);
    store.WriteThrough(&writer);
    for (const char* k : {"bestHeight_SHORT", "bestHeight_LONG", "bestHeight_ENDLESS"})
      store.SetFloat(StaticData::Key(k), 1.5f);
    store.SetString(StaticData::Key("typesOfFruitThrown"), std::string(63, '0'));
    const std::string thrown = StaticData::Key("totalFruitThrown");
    store.SetInt(thrown, 0);
    store.Flush();
    writer.WaitIdle();  // the first save makes the snapshot's room
    counted = CountEach(state, writer, [&](std::uint64_t n) {
      store.SetInt(thrown, static_cast<std::int32_t>(n + 1));
      store.Flush();
    });
  }
  std::filesystem::remove_all(folder);
  Report(state, counted, "save");
}
BENCHMARK(PrefsSave)->Iterations(200)->Unit(benchmark::kMicrosecond);

// One report per iteration that changes the records (a new best score), as a game's end makes it, for a
// player whose top ten is full (the first ten games grow it: one new date each).
void GamesSave(benchmark::State& state) {
  SetLogToStderr(false);
  const auto folder = FreshFolder();
  SaveAllocations counted;
  {
    BackgroundWriter writer;
    LocalGamesClient client(folder);
    client.WriteThrough(&writer);
    const std::string board = "leaderboard_short";
    for (int n = 1; n <= 10; ++n)
      client.ReportScore(n, board, nullptr);
    writer.WaitIdle();
    counted = CountEach(state, writer, [&](std::uint64_t n) {
      client.ReportScore(static_cast<std::int64_t>(n) + 11, board, nullptr);
    });
  }
  std::filesystem::remove_all(folder);
  Report(state, counted, "save");
}
BENCHMARK(GamesSave)->Iterations(200)->Unit(benchmark::kMicrosecond);

// One first unlock per iteration, as a game's end or the tutorial's makes it: a record the games file
// did not hold, so its entry and date are new memory in the records and in the writer's snapshot.
void GamesFirstUnlock(benchmark::State& state) {
  SetLogToStderr(false);
  const auto folder = FreshFolder();
  std::vector<std::string> ids;
  for (int n = 0; n < 64; ++n)
    ids.push_back("achievement_number_" + std::to_string(n));
  SaveAllocations counted;
  {
    BackgroundWriter writer;
    LocalGamesClient client(folder);
    client.WriteThrough(&writer);
    for (int n = 1; n <= 10; ++n)
      client.ReportScore(n, "leaderboard_short", nullptr);
    writer.WaitIdle();
    counted = CountEach(state, writer,
                        [&](std::uint64_t n) { client.UnlockAchievement(ids[n % ids.size()], nullptr); });
  }
  std::filesystem::remove_all(folder);
  Report(state, counted, "unlock");
}
BENCHMARK(GamesFirstUnlock)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt::bench
