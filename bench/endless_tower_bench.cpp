// A thousand-piece tower in the real game scene (see endless_tower.h): how fast the game runs with it
// while pieces keep landing on it, what a frame costs, the same with every piece kept awake, and the peak
// memory of a process of its own that holds it.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <box2d/box2d.h>

#include "endless_tower.h"
#include "game_probe.h"
#include "platform/physics/physics_system.h"

extern char** environ;

namespace tt::bench {
namespace {

constexpr int kPieces = 1000;
constexpr int kColumnHeight = 10;
constexpr double kBuildLimitSeconds = 3000;
constexpr int kHoldFrames = 60 * EndlessTowerGame::kFps;  // a minute of play with the tower
constexpr int kAwakeFrames = 5 * EndlessTowerGame::kFps;  // every piece awake, every step

struct Stretch {
  std::vector<double> ms;
  double wallSeconds = 0;
  double SimulatedPerWall() const {
    return static_cast<double>(ms.size()) / EndlessTowerGame::kFps / std::max(1e-9, wallSeconds);
  }
};

Stretch Play(EndlessTowerGame& game, int frames, bool keepAwake, double* meanAwake = nullptr) {
  Stretch s;
  double awake = 0;
  b2World& box2d = PhysicsSystem::Of(game.world())->box2d();
  for (int i = 0; i < frames; ++i) {
    if (keepAwake)
      for (b2Body* b = box2d.GetBodyList(); b; b = b->GetNext())
        b->SetAwake(true);
    const double ms = game.Frame();
    s.ms.push_back(ms);
    s.wallSeconds += ms / 1000;
    if (meanAwake && i % 30 == 0) awake += game.AwakeBodies();
  }
  if (meanAwake) *meanAwake = awake / ((frames + 29) / 30);
  return s;
}

// range(0): the pieces in the tower, in columns ten high.
void EndlessTower(benchmark::State& state) {
  const int pieces = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto buildStart = std::chrono::steady_clock::now();
    EndlessTowerGame game(1, pieces / kColumnHeight);
    const double startTime = game.world().clock().time;
    if (!game.GrowTo(pieces, kBuildLimitSeconds)) {
      state.SkipWithError("the tower did not reach its size");
      return;
    }
    state.counters["build_wall_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - buildStart).count();
    state.counters["build_simulated_s"] = game.world().clock().time - startTime;
    state.counters["pieces"] = game.TowerPieces();
    const int thrownBefore = game.Thrown();
    double awake = 0;
    const Stretch hold = Play(game, kHoldFrames, false, &awake);
    state.counters["pieces_at_end"] = game.TowerPieces();
    state.counters["landed_while_measured"] = game.Thrown() - thrownBefore;
    state.counters["awake_bodies_mean"] = awake;
    state.counters["simulated_per_wall"] = hold.SimulatedPerWall();
    state.counters["frame_p50_ms"] = Percentile(hold.ms, 0.5);
    state.counters["frame_p99_ms"] = Percentile(hold.ms, 0.99);
    const Stretch awakeAll = Play(game, kAwakeFrames, true);
    state.counters["awake_simulated_per_wall"] = awakeAll.SimulatedPerWall();
    state.counters["awake_frame_p50_ms"] = Percentile(awakeAll.ms, 0.5);
    state.counters["awake_frame_p99_ms"] = Percentile(awakeAll.ms, 0.99);
  }
}
BENCHMARK(EndlessTower)->Arg(250)->Arg(kPieces)->Iterations(1)->Unit(benchmark::kSecond);

double ReadHighWaterMiB(pid_t pid) {
  std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (!status) return 0;
  char line[256];
  double kib = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %lf", &kib) == 1) break;
  std::fclose(status);
  return kib / 1024;
}

// The same game in a process of its own (this binary, run with --endless-tower-child): its peak
// resident memory, read from /proc while it runs.
void EndlessTowerPeakRss(benchmark::State& state) {
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
    state.SkipWithError("cannot find this binary");
    return;
  }
  std::string flag = "--endless-tower-child";
  char* argv[] = {self, flag.data(), nullptr};
  double peak = 0;
  int status = 0;
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the child");
      return;
    }
    while (waitpid(child, &status, WNOHANG) == 0) {
      peak = std::max(peak, ReadHighWaterMiB(child));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    state.SkipWithError("the child did not hold its tower");
    return;
  }
  state.counters["peak_rss_mib"] = peak;
}
BENCHMARK(EndlessTowerPeakRss)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int RunEndlessTowerChild() {
  EndlessTowerGame game(1, kPieces / kColumnHeight);
  if (!game.GrowTo(kPieces, kBuildLimitSeconds)) return 1;
  Play(game, kHoldFrames, false);
  std::printf("endless tower child: %d pieces\n", game.TowerPieces());
  return 0;
}

}  // namespace tt::bench
