// What an event raise costs, with the trace off and on: tracing must cost nothing measurable when off.
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/engine/world.h"
#include "platform/trace/trace.h"

namespace tt {
namespace {

Event<float> Ping{"Bench.Ping"};

class Listener : public Component {
 public:
  Listener() { ListenWhileActive<&Listener::Hear>(Ping); }
  void Hear(float v) { sum += v; }
  float sum = 0;
};

void RaiseToListeners(benchmark::State& state, bool traced) {
  World world;
  for (int i = 0; i < state.range(0); ++i)
    world.CreateObject("l").AddComponent<Listener>();
  std::ostringstream sink;
  if (traced) trace::OpenStream(&sink);
  for (auto _ : state) {
    Ping.Raise(1.0f);
    if (traced && sink.tellp() > (1 << 24)) sink.str({});
  }
  trace::Close();
  state.SetItemsProcessed(state.iterations());
}

void BM_RaiseTraceOff(benchmark::State& state) {
  RaiseToListeners(state, false);
}
void BM_RaiseTraceOn(benchmark::State& state) {
  RaiseToListeners(state, true);
}
BENCHMARK(BM_RaiseTraceOff)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_RaiseTraceOn)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
}  // namespace tt
