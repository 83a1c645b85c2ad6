#pragma once
// The back key: Escape on a desktop, the back button of a phone. The window feeds presses as they
// happen; at the start of each frame BackKeySystem folds them into that frame's state, so every
// component that reads WentDown() in the same frame sees the same press, and no press counts twice.
#include "platform/engine/world.h"

namespace tt {

class BackKey {
 public:
  // Pressed since the last frame.
  static bool WentDown() { return wentDown_; }

  static void Press() { pending_ = true; }
  static void BeginFrame() {
    wentDown_ = pending_;
    pending_ = false;
  }
  static void Reset() { wentDown_ = pending_ = false; }

 private:
  static inline bool wentDown_ = false;
  static inline bool pending_ = false;
};

class BackKeySystem : public System {
 public:
  BackKeySystem() { BackKey::Reset(); }
  void BeginFrame(World&) override { BackKey::BeginFrame(); }
};

}  // namespace tt
