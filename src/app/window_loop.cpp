#include "app/window_loop.h"

#include <algorithm>
#include <cstdio>

#include "app/screenshot.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/render/render_system.h"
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

int RunWindow(World& world, Window& window, RenderSystem& render, std::optional<double> seconds,
              ScreenshotQueue& screenshots) {
  using K = WindowEvent::Kind;
  int status = 0;
  bool background = false;
  bool quit = false;
  double last = Window::Now();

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

  while (!quit) {
    WindowEvent e;
    while (!quit && window.Poll(e))
      handle(e);
    if (quit) break;
    if (background) {
      if (window.Wait(e, 250)) handle(e);
      continue;
    }
    const double now = Window::Now();
    const double dt = std::clamp(now - last, 0.0, kMaxFrameSeconds);
    last = now;
    const double frameTime = world.clock().time + dt;
    const bool capture = screenshots.DueBy(frameTime);
    if (capture) render.CaptureNextFrame();
    world.RunFrame(dt);
    if (capture) {
      const std::optional<RgbaImage> frame = render.TakeCapture();
      for (const std::string& err : screenshots.Write(world.clock().time, frame ? *frame : RgbaImage{})) {
        std::fprintf(stderr, "tottertop: %s\n", err.c_str());
        status = 1;
      }
    }
    const bool timeUp = seconds && world.clock().time + 1e-9 >= *seconds;
    if (world.quitRequested() || timeUp) {
      SaveNow();
      break;
    }
  }
  return status;
}

}  // namespace tt
