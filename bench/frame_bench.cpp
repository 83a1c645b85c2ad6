// The cost of one frame with a standing tower, the same step in plain Box2D, and the engine's overhead.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>

#include "gameplay/tower.h"
#include "platform/engine/log.h"
#include "platform/physics/physics_system.h"
#include "tower_worlds.h"

namespace tt::bench {
namespace {

constexpr double kFrame = 0.02;  // one frame is exactly one physics step

void EngineFrame(benchmark::State& state) {
  SetLogToStderr(false);
  const std::unique_ptr<World> world = EngineTower(static_cast<int>(state.range(0)));
  for (auto _ : state)
    world->RunFrame(kFrame);
  state.counters["pieces"] = static_cast<double>(state.range(0));
}

void PlainBox2DStep(benchmark::State& state) {
  const std::unique_ptr<b2World> world = PlainTower(static_cast<int>(state.range(0)));
  for (auto _ : state)
    StepPlain(*world);
  state.counters["pieces"] = static_cast<double>(state.range(0));
}

// Both worlds, stepped in turn, each timed on its own: `overhead` is the engine frame's time over the
// plain step's.
void EngineOverhead(benchmark::State& state) {
  SetLogToStderr(false);
  const std::unique_ptr<World> world = EngineTower(static_cast<int>(state.range(0)));
  const std::unique_ptr<b2World> plain = PlainTower(static_cast<int>(state.range(0)));
  using Clock = std::chrono::steady_clock;
  Clock::duration engine{}, box2d{};
  for (auto _ : state) {
    const auto a = Clock::now();
    world->RunFrame(kFrame);
    const auto b = Clock::now();
    StepPlain(*plain);
    const auto c = Clock::now();
    engine += b - a;
    box2d += c - b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["engine_us"] = std::chrono::duration<double, std::micro>(engine).count() / n;
  state.counters["box2d_us"] = std::chrono::duration<double, std::micro>(box2d).count() / n;
  // One frame is one 0.02 s step: how many seconds of play pass per second of work.
  state.counters["simulated_per_wall"] =
      kFrame * n / std::max(1e-12, std::chrono::duration<double>(engine).count());
  state.counters["box2d_simulated_per_wall"] =
      kFrame * n / std::max(1e-12, std::chrono::duration<double>(box2d).count());
  // One frame is one 0.02 s step: how many seconds of play pass per second of work.
  state.counters["simulated_per_wall"] =
      kFrame * n / std::max(1e-12, std::chrono::duration<double>(engine).count());
  state.counters["box2d_simulated_per_wall"] =
      kFrame * n / std::max(1e-12, std::chrono::duration<double>(box2d).count());
  state.counters["overhead"] = std::chrono::duration<double>(engine).count() /
                               std::max(1e-12, std::chrono::duration<double>(box2d).count());
  state.counters["engine_contacts"] = PhysicsSystem::Of(*world)->box2d().GetContactCount();
  state.counters["box2d_contacts"] = plain->GetContactCount();
}

// Where the engine's time goes, on the engine's own world: one engine frame, then one bare Box2D step of
// the same b2World, in turn, each timed. `box2d_share` is the bare step over the frame: what remains is
// the engine's own work (moving bodies, writing transforms back, the contact calls, the components'
// updates). The overhead against the separately built plain world (EngineOverhead) also holds any
// difference between the two worlds' contents, such as the number of contacts their settled poses make.
void EngineFrameSplit(benchmark::State& state) {
  SetLogToStderr(false);
  const std::unique_ptr<World> world = EngineTower(static_cast<int>(state.range(0)));
  b2World& box2d = PhysicsSystem::Of(*world)->box2d();
  using Clock = std::chrono::steady_clock;
  Clock::duration frame{}, bare{};
  for (auto _ : state) {
    const auto a = Clock::now();
    world->RunFrame(kFrame);
    const auto b = Clock::now();
    StepPlain(box2d);
    const auto c = Clock::now();
    frame += b - a;
    bare += c - b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = std::chrono::duration<double, std::micro>(frame).count() / n;
  state.counters["bare_step_us"] = std::chrono::duration<double, std::micro>(bare).count() / n;
  state.counters["engine_own_us"] = std::chrono::duration<double, std::micro>(frame - bare).count() / n;
  state.counters["frame_over_bare"] = std::chrono::duration<double>(frame).count() /
                                      std::max(1e-12, std::chrono::duration<double>(bare).count());
}

// A tower of pieces as the game builds one, with the game's physics: its contacts, how many of its
// bodies are awake once it has settled, and the frame's time, settled and while kept awake.
void GameTowerFrame(benchmark::State& state) {
  SetLogToStderr(false);
  const std::unique_ptr<World> world = GameTower(static_cast<int>(state.range(0)));
  b2World& box2d = PhysicsSystem::Of(*world)->box2d();
  int awake = 0, touching = 0, fixtures = 0;
  for (b2Body* b = box2d.GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() != b2_dynamicBody) continue;
    awake += b->IsAwake() ? 1 : 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      ++fixtures;
  }
  for (b2Contact* c = box2d.GetContactList(); c; c = c->GetNext())
    touching += c->IsTouching() ? 1 : 0;
  const bool keepAwake = state.range(1) != 0;
  for (auto _ : state) {
    if (keepAwake)
      for (b2Body* b = box2d.GetBodyList(); b; b = b->GetNext())
        b->SetAwake(true);
    world->RunFrame(kFrame);
  }
  state.counters["pieces"] = static_cast<double>(Tower::Of(*world).PieceCount());
  state.counters["fixtures"] = fixtures;
  state.counters["contacts"] = box2d.GetContactCount();
  state.counters["touching"] = touching;
  state.counters["awake_after_settling"] = awake;
}

BENCHMARK(EngineFrame)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainBox2DStep)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineOverhead)->Arg(50)->Arg(200)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFrameSplit)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameTowerFrame)
    ->Args({50, 0})
    ->Args({50, 1})
    ->ArgNames({"pieces", "kept_awake"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt::bench
