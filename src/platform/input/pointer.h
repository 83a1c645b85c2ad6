#pragma once
// The primary pointer: the mouse's left button, or the first finger on a touch screen, or the scripted
// pointer of the headless runner and the autoplay bot. Positions are screen pixels, x to the right and
// y upwards from the bottom-left corner.
//
// The platform feeds presses, moves and releases as they happen (between frames); at the start of each
// frame PointerSystem folds them into that frame's state. A press and a release that both arrive before
// one frame are both reported in it.
#include "platform/engine/math.h"
#include "platform/engine/world.h"

namespace tt {

struct PointerState {
  bool wentDown = false;  // pressed since the last frame
  bool isDown = false;    // held at the end of the events folded into this frame
  bool wentUp = false;    // released since the last frame
  Vec2 position;          // where the pointer was at its last event
};

class Pointer {
 public:
  static const PointerState& State() { return state_; }

  // A position that is not finite (NaN, infinite) is refused with a logged line and the event dropped.
  static void Press(Vec2 screen);
  static void Move(Vec2 screen);
  static void Release(Vec2 screen);

  // Folds the events fed since the last frame into this frame's state.
  static void BeginFrame();
  // Forgets everything (a new run, or the app going to the background).
  static void Reset();

 private:
  static inline PointerState state_;
  static inline bool pendingDown_ = false, pendingUp_ = false, held_ = false;
  static inline Vec2 lastPosition_;
};

// The engine system that calls Pointer::BeginFrame first thing in every frame.
class PointerSystem : public System {
 public:
  PointerSystem() { Pointer::Reset(); }
  void BeginFrame(World&) override { Pointer::BeginFrame(); }
};

}  // namespace tt
