// A whole headless short or long game played by the bot, in process: its wall time and how many simulated
// seconds pass per wall second.
#include <benchmark/benchmark.h>

#include "app/headless_loop.h"
#include "app/mode_start.h"
#include "autoplay/autoplay_bot.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "scenes/scenes.h"

namespace tt::bench {
namespace {

// range(0): 0 a short game, 1 a long one.
void AutoplayGame(benchmark::State& state) {
  SetLogToStderr(false);
  double simulated = 0;
  for (auto _ : state) {
    Random::Seed(1);
    PrepareGameMode(state.range(0) == 0 ? "short" : "long");
    World world;
    world.AddSystem<PointerSystem>();
    world.AddSystem<PhysicsSystem>();
    RegisterScenes(world.scenes());
    GameObject& bot = world.CreateObject("Autoplay Bot");
    world.DontDestroyOnLoad(bot);
    bot.AddComponent<AutoplayBot>(1);
    world.LoadSceneNow(kGameScene);
    RunHeadless(world, 60, kAutoplayHeadlessSeconds);
    simulated += world.clock().time;
  }
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

BENCHMARK(AutoplayGame)->Arg(0)->Arg(1)->ArgName("long")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt::bench
