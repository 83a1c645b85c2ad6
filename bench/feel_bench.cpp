// How the tower feels to a player, over many games of the bot: the best heights of the steady and the
// human-like hand (median and quartiles), the collapses that take more than half the tower at once, and
// the sway of the top piece after a landing (see feel_watch.h for what each one counts). Short games over
// seeds 1-40, long games over seeds 1-20. Counters, not timings (run with --benchmark_filter=Feel).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "stacking_games.h"

namespace tt::bench {
namespace {

constexpr int kShortSeeds = 40, kLongSeeds = 20;
constexpr double kStillGoalSeconds = 3.0;

// Seeds 1-40 of short games and 1-20 of long ones, or as many as TT_FEEL_SHORT_SEEDS and
// TT_FEEL_LONG_SEEDS say: the medians of 40 games move by half a metre when a change moves the games'
// luck, so a comparison of two towers wants a few hundred.
int SeedCount(bool isLong) {
  const char* given = std::getenv(isLong ? "TT_FEEL_LONG_SEEDS" : "TT_FEEL_SHORT_SEEDS");
  const int count = given ? std::atoi(given) : 0;
  return count > 0 ? count : (isLong ? kLongSeeds : kShortSeeds);
}

// The q-quantile of `values` by linear interpolation between the closest ranks (0 when empty).
double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

void Spread(benchmark::State& state, const char* name, const std::vector<double>& values) {
  state.counters[std::string(name) + "_q1"] = Quantile(values, 0.25);
  state.counters[std::string(name) + "_median"] = Quantile(values, 0.5);
  state.counters[std::string(name) + "_q3"] = Quantile(values, 0.75);
}

// Args: long (0 short, 1 long), human (0 the steady hand, 1 the human-like one).
void FeelOverSeeds(benchmark::State& state) {
  const bool isLong = state.range(0) != 0;
  const AutoplayHand hand = state.range(1) != 0 ? AutoplayHand::Human : AutoplayHand::Steady;
  std::vector<double> best, collapses, travel, bend, still;
  int landings = 0, stillInTime = 0, largest = 0, fallOuts = 0;
  for (auto _ : state) {
    best.clear();
    collapses.clear();
    travel.clear();
    bend.clear();
    still.clear();
    landings = stillInTime = largest = fallOuts = 0;
    for (int seed = 1; seed <= SeedCount(isLong); ++seed) {
      const StackingResult r = PlayGame(isLong ? "long" : "short", static_cast<std::uint64_t>(seed), hand);
      best.push_back(r.bestHeight);
      collapses.push_back(r.feel.collapses);
      largest = std::max(largest, r.feel.largestFallOut);
      fallOuts += r.feel.fallOuts;
      for (const Sway& s : r.feel.sways) {
        ++landings;
        travel.push_back(s.travel * 100);  // a world unit is a metre: centimetres
        bend.push_back(s.bend * 100);
        still.push_back(s.stillAfter);
        stillInTime += s.becameStill && s.stillAfter <= kStillGoalSeconds ? 1 : 0;
      }
    }
  }
  Spread(state, "best", best);
  Spread(state, "collapses", collapses);
  double collapseSum = 0;
  for (double c : collapses) collapseSum += c;
  state.counters["collapses_mean"] = collapses.empty() ? 0 : collapseSum / static_cast<double>(collapses.size());
  state.counters["fall_outs_per_game"] = best.empty() ? 0 : fallOuts / static_cast<double>(best.size());
  state.counters["largest_fall_out"] = largest;
  Spread(state, "sway_cm", travel);
  Spread(state, "bend_cm", bend);
  Spread(state, "still_s", still);
  state.counters["landings"] = landings;
  state.counters["still_within_3s_share"] = landings ? static_cast<double>(stillInTime) / landings : 0;
  state.counters["games"] = static_cast<double>(best.size());
}

BENCHMARK(FeelOverSeeds)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"long", "human"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tt::bench
