#include "app/headless_loop.h"

#include <cstdint>

#include "platform/engine/world.h"

namespace tt {

void RunHeadless(World& world, int fps, double seconds, const FrameHooks& hooks) {
  const double start = world.clock().time;
  for (std::int64_t frame = 1;; ++frame) {
    // Stamped from the frame number, not summed, so the clock never drifts from n / fps.
    const double t = start + static_cast<double>(frame) / fps;
    if (t > start + seconds + 1e-9) break;
    if (hooks.before) hooks.before(t);
    world.AdvanceTo(t);
    if (hooks.after) hooks.after(t);
    if (world.quitRequested()) break;
  }
}

}  // namespace tt
