// From process start to the first frame: the real binary, timed from just before its fork until the
// moment it says (with --verbose, on standard error) that its first frame is made: presented in a
// window, drawn offscreen, or, in a headless run that draws nothing, simulated. Everything a start
// costs is inside (loading the program, the window and its renderer, the font, the food atlas, the
// saved progress, the first scene); the run's shutdown is not (it is the `to_exit_ms` counter).
// Two starts each: the plain start on the menu, and `--mode long` straight into a game. The window needs
// a display: run the benchmarks under `xvfb-run -a`.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace tt {
namespace {

using Clock = std::chrono::steady_clock;

struct StartRun {
  std::string error;          // empty when the run reported its first frame and ended well
  double toFirstFrameMs = 0;  // fork to the report
  double toExitMs = 0;        // fork to the end of the process
  double inProcessMs = 0;     // the game's own count, from the start of its work
};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The number in "first frame after N ms", or -1.
double ReportedMs(const std::string& err) {
  const std::string key = "first frame after ";
  const std::size_t at = err.find(key);
  return at == std::string::npos ? -1 : std::atof(err.c_str() + at + key.size());
}

StartRun RunToFirstFrame(std::vector<std::string> args) {
  StartRun run;
  args.insert(args.begin(), {TT_BINARY, "--verbose"});
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {"no pipe"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, TT_BINARY, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return {"cannot start " TT_BINARY};
  }
  // Standard error as it comes: the report's line is timed when its end arrives.
  std::string err;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    err.append(buffer, static_cast<std::size_t>(got));
    if (run.toFirstFrameMs == 0) {
      const std::size_t at = err.find("first frame after ");
      if (at != std::string::npos && err.find('\n', at) != std::string::npos)
        run.toFirstFrameMs = MsSince(start);
    }
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.toExitMs = MsSince(start);
  run.inProcessMs = ReportedMs(err);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    run.error = "the run failed: " + err.substr(err.size() > 300 ? err.size() - 300 : 0);
  else if (run.toFirstFrameMs == 0 || run.inProcessMs < 0)
    run.error = "the run never reported its first frame";
  return run;
}

// A data folder of the benchmark's own (never the player's), kept for all the runs of one benchmark.
struct BenchDataDir {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tt-bench-start-" + std::to_string(std::random_device{}()));
  BenchDataDir() { std::filesystem::create_directories(path); }
  ~BenchDataDir() { std::filesystem::remove_all(path); }
};

void MeasureStart(benchmark::State& state, std::vector<std::string> args) {
  BenchDataDir data;
  args.insert(args.end(), {"--data-dir", data.path.string()});
  if (state.range(0) == 1) args.insert(args.end(), {"--mode", "long"});
  // One start first, not counted: the first start of a data folder writes it, and the disk cache and
  // the shader cache fill, as they are on a player's machine from the second start on.
  if (StartRun warm = RunToFirstFrame(args); !warm.error.empty()) {
    state.SkipWithError(warm.error.c_str());
    return;
  }
  double exitMs = 0, inProcessMs = 0;
  for (auto _ : state) {
    const StartRun run = RunToFirstFrame(args);
    if (!run.error.empty()) {
      state.SkipWithError(run.error.c_str());
      return;
    }
    state.SetIterationTime(run.toFirstFrameMs / 1000);
    exitMs += run.toExitMs;
    inProcessMs += run.inProcessMs;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["to_exit_ms"] = exitMs / n;
  state.counters["in_process_ms"] = inProcessMs / n;
}

void BM_StartToFirstFrameHeadlessNoDrawing(benchmark::State& state) {
  MeasureStart(state, {"--headless", "--seconds", "0.02"});
}

void BM_StartToFirstFrameOffscreen(benchmark::State& state) {
  // One frame drawn offscreen and kept as a picture: a headless run draws only for that.
  const auto shot = std::filesystem::temp_directory_path() / "tt-bench-first-frame.png";
  MeasureStart(state, {"--headless", "--seconds", "0.02", "--screenshot", shot.string(), "--at", "0"});
  std::filesystem::remove(shot);
}

void BM_StartToFirstFrameWindow(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  // --seconds 0 in a window: the first frame is presented, then the run ends.
  MeasureStart(state, {"--seconds", "0"});
}

#define TT_START_BENCHMARK(name)                                                           \
  BENCHMARK(name)->ArgName("game")->Arg(0)->Arg(1)->UseManualTime()->Iterations(10)->Unit( \
      benchmark::kMillisecond)
TT_START_BENCHMARK(BM_StartToFirstFrameHeadlessNoDrawing);
TT_START_BENCHMARK(BM_StartToFirstFrameOffscreen);
TT_START_BENCHMARK(BM_StartToFirstFrameWindow);

}  // namespace
}  // namespace tt
