#include "platform/render/frame_loop.h"

namespace tt {

void RunFrameLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

}  // namespace tt
