#include "app/window_loop.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/frame_outputs.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/render/frame_loop.h"
#include "platform/render/window.h"

namespace tt {

namespace {
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void SetSaveHook(std::function<void()> hook) {
  Hook() = std::move(hook);
}

void SaveNow() {
  if (Hook()) Hook()();
}

void RunWindow(World& world, Window& window, std::optional<double> seconds, std::optional<int> fixedFps,
               FrameOutputs& outputs) {
  using K = WindowEvent::Kind;
  bool background = false;
  bool quit = false;
  double last = Window::Now();
  const double start = world.clock().time;
  std::int64_t steps = 0;

  auto handle = [&](const WindowEvent& e) {
    switch (e.kind) {
      case K::Quit:
        if (!quit) SaveNow();
        quit = true;
        break;
      case K::EnteringBackground:
      case K::InBackground:
        if (!background) {
          SaveNow();
          AudioOutput::Current().PauseAll();
          Pointer::Reset(world);
          window.ResetPointer();
        }
        background = true;
        break;
      case K::EnteringForeground:
      case K::InForeground:
        if (background) {
          background = false;
          AudioOutput::Current().ResumeAll();
          last = Window::Now();  // the time away is not game time
          Pointer::Reset(world);
          window.ResetPointer();
        }
        break;
      case K::PointerDown:
        Pointer::Press(world, e.position);
        break;
      case K::PointerMove:
        Pointer::Move(world, e.position);
        break;
      case K::PointerUp:
        Pointer::Release(world, e.position);
        break;
      case K::Back:
        BackKey::Press();
        break;
      case K::None:
        break;
    }
  };

  // One pass: the events so far, then a frame unless the app is out of sight. False once the run ends.
  auto pass = [&]() -> bool {
    WindowEvent e;
    while (!quit && window.Poll(e))
      handle(e);
    if (quit) return false;
    if (background) {
      if (window.Wait(e, 250)) handle(e);
      return !quit;
    }
    const double now = Window::Now();
    const double dt = std::clamp(now - last, 0.0, kMaxFrameSeconds);
    last = now;
    if (fixedFps) {
      const double t = start + static_cast<double>(++steps) / *fixedFps;
      outputs.Before(t);
      world.AdvanceTo(t);
    } else {
      outputs.Before(world.clock().time + dt);
      world.RunFrame(dt);
    }
    outputs.After(world, world.clock().time);
    const bool timeUp = seconds && world.clock().time + 1e-9 >= *seconds;
    if (world.quitRequested() || timeUp) {
      SaveNow();
      return false;
    }
    return true;
  };
  RunFrameLoop(pass);
}

}  // namespace tt
