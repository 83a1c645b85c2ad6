#include "platform/render/frame_loop.h"

namespace tt {

void RunFrameLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

// Presenting a frame waits for vsync, where the driver honours it; where it does not, the loop spins.
bool FramesPacedByPlatform() {
  return false;
}

}  // namespace tt
