// What playing sounds costs a frame: every frame raises three sounds (a hit, a spawn, the game-over
// sound) through the run's audio controller, on the silent output of a headless run and on SDL_mixer
// (SDL's dummy driver mixes as a device would, without a device). Counts the heap allocations of those
// frames; the sounds must add none.
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.h"
#include "core/events.h"
#include "platform/audio/clip_files.h"
#include "platform/audio/mixer_audio_output.h"
#include "platform/engine/world.h"
#include "scenes/audio_objects.h"

namespace tt::bench {
namespace {

void SoundFrames(benchmark::State& state) {
  const bool mixer = state.range(0) == 1;
  std::unique_ptr<AudioOutput> output;
  if (mixer) {
    std::string why;
    output = MixerAudioOutput::Open(ClipFolder(), &why, "dummy", /*acceptDummy=*/true);
    if (!output) {
      state.SkipWithError(why.c_str());
      return;
    }
  } else {
    output = std::make_unique<SilentAudioOutput>();
  }
  ScopedAudioOutput installed(output.get());
  World world;
  world.Build([](World& w) { AddAudioControl(w); });
  world.RunFrame(1.0 / 60);  // the controller starts: the music plays, every clip is loaded
  for (int i = 0; i < 10; ++i) {
    events::AudioControl::OnPlaySound.Raise(Sounds::foodHit);
    world.RunFrame(1.0 / 60);
  }

  std::uint64_t allocations = 0, frames = 0;
  for (auto _ : state) {
    AllocationWindow window;
    events::AudioControl::OnPlaySound.Raise(Sounds::foodHit);
    events::AudioControl::OnPlaySound.Raise(Sounds::spawnNew);
    events::AudioControl::OnPlaySound.Raise(Sounds::gameOver);
    world.RunFrame(1.0 / 60);
    allocations += window.count();
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(SoundFrames)->ArgName("mixer")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt::bench
