#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/stack.h>

// EM_ASM names its arguments $0, $1, ...
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

#include "platform/render/frame_loop.h"

namespace tt {

namespace {
std::function<bool()>& Frame() {
  static std::function<bool()> frame;
  return frame;
}

bool running = false;

// A page cannot close itself: when the game ends (the menu's back key, the end of a timed run), the
// frames stop and the page says so, where it would otherwise stand still without a word.
void OneFrame() {
  if (running && !Frame()()) {
    running = false;
    emscripten_cancel_main_loop();
    EM_ASM({
      if (Module["ttEnded"]) Module["ttEnded"]();
    });
  }
}
}  // namespace

// The page calls this when it is hidden or left: a hidden page gets no animation frames, so the loop's
// pass runs here once, sees the window go to the background, and saves at once.
extern "C" EMSCRIPTEN_KEEPALIVE void tt_page_leaving();
extern "C" EMSCRIPTEN_KEEPALIVE void tt_page_leaving() {
  OneFrame();
}

void RunFrameLoop(std::function<bool()> frame) {
  Frame() = std::move(frame);
  running = true;
  // Leaving the page is not the end of the game: the browser may keep the page and show it again at
  // the back button, frames and all. SDL takes the page's beforeunload for a quit, which would end the
  // frames for good, so that listener goes; the page's leaving is its going out of sight (pagehide,
  // then visibilitychange), which saves and pauses the sound as a hidden tab does, and its coming back
  // (visibilitychange) resumes them.
  emscripten_set_beforeunload_callback(nullptr, nullptr);
  // After SDL's own listeners (made when the window opened), so that the pass sees what they queued.
  EM_ASM({
    document.addEventListener("visibilitychange", function() {
      if (document.visibilityState === "hidden") _tt_page_leaving();
    });
    window.addEventListener("pagehide", function() { _tt_page_leaving(); });
  });
  // The callers' frames (the World, the window, everything the pass refers to) must outlive this call,
  // which leaves to the browser by throwing through them. On its way out the throw resets the stack
  // pointer to where the outermost exception-handling call left it, above those frames, so that the
  // browser's later calls would build their frames over them: as soon as the throw is through (a
  // microtask runs before any event or animation frame), the pointer goes back below them.
  const auto below = static_cast<unsigned>(emscripten_stack_get_current());
  EM_ASM({
    var below = $0;
    queueMicrotask(function() { stackRestore(below); });
  }, below);
  // 0: the browser's own pace (requestAnimationFrame); true: this call never returns.
  emscripten_set_main_loop(&OneFrame, 0, true);
}

// requestAnimationFrame calls each frame when the display is due for one.
bool FramesPacedByPlatform() {
  return true;
}

}  // namespace tt
