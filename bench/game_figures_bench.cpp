// Whole games played by the bot, frame by frame: how fast a long game runs headless, what a frame
// costs when it is drawn offscreen, how many heap allocations a steady frame makes, and what the throw
// (which saves the progress) adds to its frame.
#include <benchmark/benchmark.h>

#include "game_probe.h"

namespace tt::bench {
namespace {

// The steady part of a game: the tower stands, pieces come and go, no scene is loading.
constexpr int kSteadyFrom = 500, kSteadyTo = 1500;

void LongGameHeadless(benchmark::State& state) {
  GameProbe probe;
  for (auto _ : state)
    probe = ProbeGame({.mode = "long"});
  std::vector<double> late;  // frames with 45 to 49 pieces in play
  for (const ProbedFrame& f : probe.frames)
    if (f.pieces >= 45 && f.pieces <= 49) late.push_back(f.ms);
  const ThrowFigures th = ThrowFrameFigures(probe);
  state.counters["simulated_s"] = probe.simulatedSeconds;
  state.counters["simulated_per_wall"] = probe.simulatedSeconds / probe.wallSeconds;
  state.counters["allocs_per_frame"] = AllocationsPerFrame(probe, kSteadyFrom, kSteadyTo);
  state.counters["frame_ms_45_49_pieces"] = Percentile(late, 0.5);
  state.counters["frames_45_49_pieces"] = static_cast<double>(late.size());
  state.counters["throw_frame_ms"] = th.throwMs;
  state.counters["throw_neighbour_ms"] = th.neighbourMs;
  state.counters["throws"] = th.throws;
  state.counters["peak_rss_mib"] = PeakRssMiB();
}
BENCHMARK(LongGameHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every frame of the steady stretch drawn offscreen at the given size.
void LongGameDrawnSteady(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  GameProbe probe;
  for (auto _ : state)
    probe = ProbeGame({.mode = "long",
                       .drawWidth = w,
                       .drawHeight = h,
                       .drawFromFrame = 1,
                       .drawToFrame = kSteadyTo,
                       .seconds = kSteadyTo / 60.0});
  std::vector<double> drawn;
  for (int i = kSteadyFrom; i < static_cast<int>(probe.frames.size()); ++i)
    if (probe.frames[static_cast<std::size_t>(i)].drawn)
      drawn.push_back(probe.frames[static_cast<std::size_t>(i)].ms);
  state.counters["p50_ms"] = Percentile(drawn, 0.5);
  state.counters["p99_ms"] = Percentile(drawn, 0.99);
  state.counters["allocs_per_frame"] = AllocationsPerFrame(probe, kSteadyFrom, kSteadyTo);
  state.counters["pieces_at_end"] = probe.frames.empty() ? 0 : probe.frames.back().pieces;
}
BENCHMARK(LongGameDrawnSteady)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Frames drawn once the game holds 40 pieces or more, to its end.
void LongGameDrawnTall(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  GameProbe probe;
  for (auto _ : state)
    probe = ProbeGame({.mode = "long", .drawWidth = w, .drawHeight = h, .drawMinPieces = 40});
  std::vector<double> drawn;
  int most = 0;
  for (const ProbedFrame& f : probe.frames)
    if (f.drawn) {
      drawn.push_back(f.ms);
      most = std::max(most, f.pieces);
    }
  state.counters["p50_ms"] = Percentile(drawn, 0.5);
  state.counters["p99_ms"] = Percentile(drawn, 0.99);
  state.counters["frames_drawn"] = static_cast<double>(drawn.size());
  state.counters["most_pieces"] = most;
}
BENCHMARK(LongGameDrawnTall)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt::bench
