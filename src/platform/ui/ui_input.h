#pragma once
// How the pointer of a World is shared between its UI and its game.
//
// A press that lands on an interactable button belongs to the UI until its release: from the frame of
// the press to the frame of the release, both included, UIInput::PointerCaptured() is true, and
// UIInput::GamePointer() reports the pointer as idle (not down, no press, no release). Game code that
// reads the pointer for swipes and aiming reads GamePointer() (or skips the frame while
// PointerCaptured()), so pressing a button is never also a swipe. A press that lands anywhere else
// belongs to the game; it never clicks a button, even when it is released over one.
//
// UISystem does the hit-test once per frame, right after the pointer has been read: add it to the World
// after PointerSystem. The topmost button under the pointer (the one drawn last) takes the press. Each
// World keeps its own capture, as it keeps its own pointer and buttons.
#include "platform/engine/lifetime.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"

namespace tt {

class Button;

class UIInput {
 public:
  static bool PointerCaptured(const World& world) { return Of(world).captured; }
  static PointerState GamePointer(const World& world);

  // The button held down, or nullptr.
  static Button* Pressed(const World& world);
  static void Reset(const World& world);

  // The interactable button a press at `screen` would reach (the topmost there), or nullptr.
  static Button* TopButtonAt(const World& world, Vec2 screen) { return ButtonAt(world, screen); }

  // Once per frame, after Pointer::BeginFrame.
  static void Update(const World& world);
  // A button that becomes inactive while held lets go of the press (the capture stays to the release).
  static void Forget(const World& world, const Button& button);

 private:
  struct Capture {
    Button* pressed = nullptr;
    LifeRef pressedLife;
    bool captured = false;  // this frame
    bool holding = false;   // a captured press not yet released
  };
  static Capture& Of(const World& world) { return world.Local<Capture>(); }
  static Button* ButtonAt(const World& world, Vec2 screen);
};

class UISystem : public System {
 public:
  void BeginFrame(World& world) override { UIInput::Update(world); }
};

}  // namespace tt
