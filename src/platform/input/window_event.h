#pragma once
// What the window reports to the frame loop, as plain values: the app's lifecycle, the back key and the
// primary pointer. Pointer positions are screen pixels with y up from the bottom-left, matching Screen.
#include "platform/engine/math.h"

namespace tt {

struct WindowEvent {
  enum class Kind {
    None,
    Quit,                // the window was closed (or the system asks the app to end)
    EnteringBackground,  // the app is about to stop being shown (a phone's home button)
    InBackground,        // the app is no longer shown (or its window was minimised)
    EnteringForeground,
    InForeground,  // shown again (or the window restored)
    PointerDown,
    PointerMove,
    PointerUp,
    Back,  // Escape, or a phone's back button
  };
  Kind kind = Kind::None;
  Vec2 position;  // pointer events: screen pixels, y up
};

}  // namespace tt
