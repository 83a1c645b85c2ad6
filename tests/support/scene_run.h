#pragma once
// A game world as the headless runner makes one, for tests that drive whole scenes frame by frame: the
// scenes registered, the pointer, UI and physics systems added, over in-memory preferences and a
// recording games service, with the trace captured.
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"
#include "support/trace_capture.h"

namespace tt::testing {

struct SceneRun {
  SceneRun() {
    RegisterScenes(world.scenes());
    world.AddSystem<PointerSystem>();
    world.AddSystem<UISystem>();
    world.AddSystem<PhysicsSystem>();
  }
  // Frames of a sixtieth of a second until the clock reads `seconds`.
  void RunTo(double seconds) {
    while (world.clock().time + 1e-9 < seconds)
      world.RunFrame(1.0 / 60);
  }

  TraceCapture trace;
  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  World world;
};

}  // namespace tt::testing
