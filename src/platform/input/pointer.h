#pragma once
// The primary pointer of a World: the mouse's left button, or the first finger on a touch screen, or the
// scripted pointer of the headless runner and the autoplay bot. Positions are screen pixels, x to the right
// and y upwards from the bottom-left corner.
//
// The platform feeds presses, moves and releases as they happen (between frames); at the start of each
// frame PointerSystem folds them into that frame's state. A press and a release that both arrive before
// one frame are both reported in it. Each World has a pointer of its own.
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
  static const PointerState& State(const World& world) { return Of(world).state; }

  // A position that is not finite (NaN, infinite) is refused with a logged line and the event dropped.
  static void Press(World& world, Vec2 screen);
  static void Move(World& world, Vec2 screen);
  static void Release(World& world, Vec2 screen);

  // Folds the events fed since the last frame into this frame's state.
  static void BeginFrame(World& world);
  // Forgets everything (the app going to the background).
  static void Reset(World& world);

 private:
  struct Feed {
    PointerState state;
    bool pendingDown = false, pendingUp = false, held = false;
    Vec2 lastPosition;
  };
  static Feed& Of(const World& world) { return world.Local<Feed>(); }
};

// The engine system that calls Pointer::BeginFrame first thing in every frame.
class PointerSystem : public System {
 public:
  void BeginFrame(World& world) override { Pointer::BeginFrame(world); }
};

}  // namespace tt
