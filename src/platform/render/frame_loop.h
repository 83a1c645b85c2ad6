#pragma once
// Who drives the window's frames. On a desktop the loop is ours: RunFrameLoop calls `frame` until it
// returns false, then returns. In a browser the page drives it: `frame` runs once per animation frame
// and RunFrameLoop never returns to its caller, whose locals stay alive for as long as the page does
// (the runtime leaves the stack as it is); when `frame` returns false the frames stop.
#include <functional>

namespace tt {

void RunFrameLoop(std::function<bool()> frame);

// True where the platform calls `frame` only when the display is due for one (a page's animation
// frames), so that the caller must not hold frames to the display's rate itself; false where the loop
// is ours and spins as fast as presenting a frame lets it.
bool FramesPacedByPlatform();

}  // namespace tt
