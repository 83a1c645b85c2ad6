#pragma once
// SDL's events as the game's own values (WindowEvent): the app's lifecycle, the back key and the one
// primary pointer. A window, or any other front end that receives SDL's events, hands each one here and
// forwards what comes back; nothing else needs to know SDL's event types.
#include <SDL.h>

#include <functional>

#include "platform/input/pointer_mapping.h"
#include "platform/input/window_event.h"

namespace tt {

// Where pointer positions land: the renderer's size in pixels and the window's size in points.
struct PointerSpace {
  PixelSize pixels;
  PixelSize points;
};

class SdlEventTranslator {
 public:
  // True, with `out` filled, when `event` means something to the game. `space` is asked only for a
  // pointer event, at the moment the event is translated (a window's size may have changed since).
  bool Translate(const SDL_Event& event, const std::function<PointerSpace()>& space, WindowEvent& out);

  // Forgets a press in progress (after the app was in the background, where its release may be lost).
  void ResetPointer() { pointer_.Reset(); }

 private:
  bool MapPointer(const RawPointerInput& in, const std::function<PointerSpace()>& space, WindowEvent& out);
  PointerMapping pointer_;
};

}  // namespace tt
