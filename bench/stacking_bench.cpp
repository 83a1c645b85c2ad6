// How well the bot's towers stand: short games over seeds 1-12, each reported on its own and as means.
// Not a timing: the counters are the point (run with --benchmark_filter=Stacking).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "stacking_games.h"

namespace tt::bench {
namespace {

constexpr int kFirstSeed = 1, kLastSeed = 12;

void Report(benchmark::State& state, const StackingResult& r) {
  state.counters["spawned"] = r.spawned;
  state.counters["in_tower"] = r.inTower;
  state.counters["lost"] = r.lost;
  state.counters["thrown"] = r.thrown;
  state.counters["best_height"] = r.bestHeight;
  state.counters["final_height"] = r.finalHeight;
  state.counters["max_speed"] = r.maxSpeed;
}

void StackingShortGame(benchmark::State& state) {
  StackingResult r;
  for (auto _ : state)
    r = PlayShortGame(static_cast<std::uint64_t>(state.range(0)));
  Report(state, r);
}

// Means over the seeds, except max_speed, the largest of them all.
void StackingOverSeeds(benchmark::State& state) {
  StackingResult sum;
  int games = 0;
  for (auto _ : state) {
    sum = {};
    games = 0;
    for (int seed = kFirstSeed; seed <= kLastSeed; ++seed, ++games) {
      const StackingResult r = PlayShortGame(static_cast<std::uint64_t>(seed));
      sum.spawned += r.spawned;
      sum.inTower += r.inTower;
      sum.lost += r.lost;
      sum.thrown += r.thrown;
      sum.bestHeight += r.bestHeight;
      sum.finalHeight += r.finalHeight;
      sum.maxSpeed = std::max(sum.maxSpeed, r.maxSpeed);
    }
  }
  const double n = games;
  state.counters["spawned"] = sum.spawned / n;
  state.counters["in_tower"] = sum.inTower / n;
  state.counters["lost"] = sum.lost / n;
  state.counters["thrown"] = sum.thrown / n;
  state.counters["best_height"] = sum.bestHeight / n;
  state.counters["final_height"] = sum.finalHeight / n;
  state.counters["max_speed"] = sum.maxSpeed;
}

BENCHMARK(StackingShortGame)->DenseRange(kFirstSeed, kLastSeed)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StackingOverSeeds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt::bench
