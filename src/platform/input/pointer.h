#pragma once
// The primary pointer of a World: the mouse's left button, or the first finger on a touch screen, or the
// scripted pointer of the headless runner and the autoplay bot. Positions are screen pixels, x to the right
// and y upwards from the bottom-left corner.
//
// The platform feeds presses, moves and releases as they happen (between frames); they wait in order, and
// at the start of each frame PointerSystem folds them into that frame's state. A frame takes the waiting
// events up to and including the first release, and at most one press: a press that would be a frame's
// second, or that follows its release, waits for the next frame. So a press, a drag and a release that all
// arrive before one frame (a fast flick, a slow phone) are one frame that went down at the press and up at
// the release, and two whole presses before one frame are two frames, one each. Every reader (the swipe,
// the aim line, the buttons) then sees each press whole and on its own, as if the frames had kept up.
// Each World has a pointer of its own.
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/world.h"

namespace tt {

struct PointerState {
  bool wentDown = false;  // a press began in this frame
  bool isDown = false;    // held after this frame's events, or pressed and released within them
  bool wentUp = false;    // a press ended in this frame
  Vec2 position;          // where the pointer was at this frame's last event (the release, in its frame)
  Vec2 downPosition;      // where the current press went down (or the last one, once released)
};

class Pointer {
 public:
  static const PointerState& State(const World& world) { return Of(world).state; }

  // A position that is not finite (NaN, infinite) is refused with a logged line and the event dropped.
  static void Press(World& world, Vec2 screen);
  static void Move(World& world, Vec2 screen);
  static void Release(World& world, Vec2 screen);

  // Folds the next frame's share of the waiting events into this frame's state.
  static void BeginFrame(World& world);
  // Forgets everything, waiting events included (the app going to the background).
  static void Reset(World& world);

  // Presses that may wait for frames of their own; one beyond them is dropped with a logged line. A
  // finger taps a few times a second, so only a frame that stalls for seconds can fill this.
  static constexpr int kMaxWaitingPresses = 8;

 private:
  struct Fed {
    enum class Kind { Press, Move, Release } kind;
    Vec2 at;
  };
  struct Feed {
    PointerState state;
    std::vector<Fed> waiting;  // a short queue, kept with its capacity (a deque's blocks come and go)
    int waitingPresses = 0;
    bool heldAfterWaiting = false;  // held once every waiting event is folded
    bool held = false;              // held after the events folded so far
  };
  static Feed& Of(const World& world) { return world.Local<Feed>(); }
};

// The engine system that calls Pointer::BeginFrame first thing in every frame.
class PointerSystem : public System {
 public:
  void BeginFrame(World& world) override { Pointer::BeginFrame(world); }
};

}  // namespace tt
