#pragma once
// How the pointer is shared between the UI and the game.
//
// A press that lands on an interactable button belongs to the UI until its release: from the frame of
// the press to the frame of the release, both included, UIInput::PointerCaptured() is true, and
// UIInput::GamePointer() reports the pointer as idle (not down, no press, no release). Game code that
// reads the pointer for swipes and aiming reads GamePointer() (or skips the frame while
// PointerCaptured()), so pressing a button is never also a swipe. A press that lands anywhere else
// belongs to the game; it never clicks a button, even when it is released over one.
//
// UISystem does the hit-test once per frame, right after the pointer has been read: add it to the World
// after PointerSystem. The topmost button under the pointer (the one drawn last) takes the press.
#include "platform/engine/lifetime.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"

namespace tt {

class Button;

class UIInput {
 public:
  static bool PointerCaptured() { return captured_; }
  static PointerState GamePointer();

  // The button held down, or nullptr.
  static Button* Pressed();
  static void Reset();

  // The interactable button a press at `screen` would reach (the topmost there), or nullptr.
  static Button* TopButtonAt(const World& world, Vec2 screen) { return ButtonAt(world, screen); }

  // Once per frame, after Pointer::BeginFrame.
  static void Update(const World& world);
  // A button that becomes inactive while held lets go of the press (the capture stays to the release).
  static void Forget(const Button& button);

 private:
  static Button* ButtonAt(const World& world, Vec2 screen);

  static inline Button* pressed_ = nullptr;
  static inline LifeRef pressedLife_;
  static inline bool captured_ = false;  // this frame
  static inline bool holding_ = false;   // a captured press not yet released
};

class UISystem : public System {
 public:
  UISystem() { UIInput::Reset(); }
  void BeginFrame(World& world) override { UIInput::Update(world); }
};

}  // namespace tt
