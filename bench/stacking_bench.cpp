// How well the bot's towers stand and how the games go: short and long games over seeds 1-20, each
// reported on its own and as means, and the physics of a world that holds 50 pieces.
// Not timings, except where named: the counters are the point (run with --benchmark_filter=Stacking).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "stacking_games.h"

namespace tt::bench {
namespace {

constexpr int kFirstSeed = 1, kLastSeed = 20;

void Report(benchmark::State& state, const StackingResult& r) {
  state.counters["spawned"] = r.spawned;
  state.counters["in_tower"] = r.inTower;
  state.counters["asleep"] = r.asleep;
  state.counters["lost"] = r.lost;
  state.counters["thrown"] = r.thrown;
  state.counters["max_live"] = r.maxLive;
  state.counters["ended"] = r.ended;
  state.counters["best_height"] = r.bestHeight;
  state.counters["final_height"] = r.finalHeight;
  state.counters["max_speed"] = r.maxSpeed;
  state.counters["simulated_s"] = r.seconds;
}

const char* ModeOf(const benchmark::State& state) {
  return state.range(0) == 0 ? "short" : "long";
}

// One game: mode (0 short, 1 long), seed.
void StackingGame(benchmark::State& state) {
  StackingResult r;
  for (auto _ : state)
    r = PlayGame(ModeOf(state), static_cast<std::uint64_t>(state.range(1)));
  Report(state, r);
}

// Means over the seeds, except max_speed and max_live (the largest of them all) and ended (how many of
// the games reached their end). simulated_s_per_wall_s is over all the games together.
void StackingOverSeeds(benchmark::State& state) {
  StackingResult sum;
  double wall = 0;
  int games = 0;
  for (auto _ : state) {
    sum = {};
    wall = 0;
    games = 0;
    int ended = 0;
    for (int seed = kFirstSeed; seed <= kLastSeed; ++seed, ++games) {
      const StackingResult r = PlayGame(ModeOf(state), static_cast<std::uint64_t>(seed));
      sum.spawned += r.spawned;
      sum.inTower += r.inTower;
      sum.asleep += r.asleep;
      sum.lost += r.lost;
      sum.thrown += r.thrown;
      sum.bestHeight += r.bestHeight;
      sum.finalHeight += r.finalHeight;
      sum.maxSpeed = std::max(sum.maxSpeed, r.maxSpeed);
      sum.maxLive = std::max(sum.maxLive, r.maxLive);
      sum.seconds += r.seconds;
      wall += r.wallSeconds;
      ended += r.ended;
    }
    state.counters["ended"] = ended;
  }
  const double n = games;
  state.counters["spawned"] = sum.spawned / n;
  state.counters["in_tower"] = sum.inTower / n;
  state.counters["asleep"] = sum.asleep / n;
  state.counters["lost"] = sum.lost / n;
  state.counters["thrown"] = sum.thrown / n;
  state.counters["best_height"] = sum.bestHeight / n;
  state.counters["final_height"] = sum.finalHeight / n;
  state.counters["max_speed"] = sum.maxSpeed;
  state.counters["max_live"] = sum.maxLive;
  state.counters["simulated_s"] = sum.seconds / n;
  state.counters["simulated_s_per_wall_s"] = sum.seconds / std::max(1e-9, wall);
}

// An endless game played until 50 pieces are in the world, and 5 s of it after that, timed.
void StackingPhysicsAt50Pieces(benchmark::State& state) {
  CrowdedWorld crowd;
  for (auto _ : state)
    crowd = PlayUntilPieces("endless", static_cast<std::uint64_t>(state.range(0)), 50, 300);
  state.counters["pieces"] = crowd.pieces;
  state.counters["fixtures"] = crowd.fixtures;
  state.counters["contacts"] = crowd.contacts;
  state.counters["touching"] = crowd.touching;
  state.counters["awake"] = crowd.awake;
  state.counters["frame_us"] = crowd.frameMicros;
  state.counters["step_us"] = crowd.stepMicros;
  state.counters["at_s"] = crowd.seconds;
}

BENCHMARK(StackingGame)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(kFirstSeed, kLastSeed, 1)})
    ->ArgNames({"long", "seed"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StackingOverSeeds)->Arg(0)->Arg(1)->ArgName("long")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StackingPhysicsAt50Pieces)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgName("seed")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt::bench
