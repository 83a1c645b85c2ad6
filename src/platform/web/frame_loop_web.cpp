#include <emscripten.h>

#include "platform/render/frame_loop.h"

namespace tt {

namespace {
std::function<bool()>& Frame() {
  static std::function<bool()> frame;
  return frame;
}

bool running = false;

void OneFrame() {
  if (running && !Frame()()) {
    running = false;
    emscripten_cancel_main_loop();
  }
}
}  // namespace

// The page calls this when it is hidden or closed: a hidden page gets no animation frames, so the
// loop's pass runs here once, sees the window go to the background (or close), and saves at once.
extern "C" EMSCRIPTEN_KEEPALIVE void tt_page_leaving();
extern "C" EMSCRIPTEN_KEEPALIVE void tt_page_leaving() {
  OneFrame();
}

void RunFrameLoop(std::function<bool()> frame) {
  Frame() = std::move(frame);
  running = true;
  // After SDL's own listeners (made when the window opened), so that the pass sees what they queued.
  EM_ASM({
    document.addEventListener("visibilitychange", function() {
      if (document.visibilityState === "hidden") _tt_page_leaving();
    });
    window.addEventListener("beforeunload", function() { _tt_page_leaving(); });
    window.addEventListener("pagehide", function() { _tt_page_leaving(); });
  });
  // 0: the browser's own pace (requestAnimationFrame); true: the caller's stack is kept, and this call
  // never returns.
  emscripten_set_main_loop(&OneFrame, 0, true);
}

}  // namespace tt
