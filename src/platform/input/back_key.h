#pragma once
// The back key: Escape on a desktop, the back button of a phone. The window feeds presses as they
// happen; at the start of each frame BackKeySystem folds them into that frame's state.
//
// One press is one step back: the first component to Take() it in a frame has it, and the others see
// nothing. Components update in creation order, so a scene builds the layer that must answer first (an
// open games-service screen, above the menus) before the others.
#include "platform/engine/world.h"

namespace tt {

class BackKey {
 public:
  // Pressed since the last frame.
  static bool WentDown() { return wentDown_; }
  // Pressed since the last frame and not yet taken by another component this frame.
  static bool Take() {
    if (!wentDown_ || taken_) return false;
    taken_ = true;
    return true;
  }

  static void Press() { pending_ = true; }
  static void BeginFrame() {
    wentDown_ = pending_;
    pending_ = false;
    taken_ = false;
  }
  static void Reset() { wentDown_ = pending_ = taken_ = false; }

 private:
  static inline bool wentDown_ = false;
  static inline bool pending_ = false;
  static inline bool taken_ = false;
};

class BackKeySystem : public System {
 public:
  BackKeySystem() { BackKey::Reset(); }
  void BeginFrame(World&) override { BackKey::BeginFrame(); }
};

}  // namespace tt
