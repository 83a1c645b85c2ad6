/*
 * Drives the game in a window: each pass drains the waiting events, then advances the World by one
 * frame and hands it to the outputs. The pacer supplies the time step, unless a fixed rate
 * replaces it. Quit and background events change two flags that the pass checks before it draws.
 * Saving goes through one process-wide hook, which has to be set before the loop runs for SaveNow
 * to do anything.
 */
#include "app/window_loop.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/frame_outputs.h"
#include "app/frame_pacer.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/platform_context.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/frame_loop.h"
#include "platform/render/window.h"
#include "platform/ui/key_focus.h"

namespace tt {

namespace {
// A function-local static is built on first use, so the hook can be set at any point of start-up.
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

bool FullscreenRemembered() {
  // With nothing stored the default of 0 means a window, not fullscreen.
  return PlatformContext::Preferences().GetInt(kFullscreenKey, 0) != 0;
}

void RememberFullscreen(bool on) {
  PreferenceStore& prefs = PlatformContext::Preferences();
  prefs.SetInt(kFullscreenKey, on ? 1 : 0);
  prefs.Flush();
}

// Shares its event kinds with the loop's own handler, which deals with quit, visibility and
// fullscreen first and passes everything else here.
bool DeliverInput(World& world, const WindowEvent& e) {
  using K = WindowEvent::Kind;
  switch (e.kind) {
    case K::PointerDown:
      Pointer::Press(world, e.position);
      return true;
    case K::PointerMove:
      Pointer::Move(world, e.position);
      return true;
    case K::PointerUp:
      Pointer::Release(world, e.position);
      return true;
    case K::Back:
      BackKey::Press();
      return true;
    case K::MenuNext:
      KeyFocus::Key(world, MenuKey::Next);
      return true;
    case K::MenuPrevious:
      KeyFocus::Key(world, MenuKey::Previous);
      return true;
    case K::MenuPress:
      KeyFocus::Key(world, MenuKey::Press);
      return true;
    default:
      return false;
  }
}

void RunWindow(World& world, Window& window, std::optional<double> seconds, std::optional<int> fixedFps,
               FrameOutputs& outputs, FrameClock& clock) {
  using K = WindowEvent::Kind;
  bool background = false;
  bool quit = false;
  FramePacer pacer(clock, window.DisplayHz(),
                   FramesPacedByPlatform() ? Pacing::ByPlatform : Pacing::HoldEarlyFrames);
  const double start = world.clock().time;
  std::int64_t steps = 0;

  auto handle = [&](const WindowEvent& e) {
    switch (e.kind) {
      case K::Quit:
        // A repeated close request does not save a second time.
        if (!quit) SaveNow();
        quit = true;
        break;
      case K::EnteringBackground:
      case K::InBackground:
        // Leaving the screen can arrive as two events, EnteringBackground and InBackground; the
        // flag lets only the first one save and pause. The return works the same way.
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
          pacer.Restart();  // the time away is not game time
          Pointer::Reset(world);
          window.ResetPointer();
        }
        break;
      case K::ToggleFullscreen:
        window.SetFullscreen(!window.fullscreen());
        // Stores the state the window reports after the switch, not the one asked for.
        RememberFullscreen(window.fullscreen());
        break;
      default:
        DeliverInput(world, e);
        break;
    }
  };

  // One pass: the events so far, then a frame unless the app is out of sight. False once the run ends.
  auto pass = [&]() -> bool {
    WindowEvent e;
    // Stops at a quit, so events queued behind it are not handled.
    while (!quit && window.Poll(e))
      handle(e);
    if (quit) return false;
    if (background) {
      // Waits for an event instead of spinning while out of sight, and handles at most one before
      // the next pass polls the rest.
      if (window.Wait(e, 250)) handle(e);
      return !quit;
    }
    const double dt = pacer.NextFrame();
    if (fixedFps) {
      // Multiplied out from the step count rather than summed, so rounding does not build up: from
      // start 0 at 50 fps, the third frame is stamped 3 / 50 = 0.06 s.
      const double t = start + static_cast<double>(++steps) / *fixedFps;
      outputs.Before(t);
      world.AdvanceTo(t);
    } else {
      // The outputs are given the time this frame will reach, before the World gets there.
      outputs.Before(world.clock().time + dt);
      world.RunFrame(dt);
    }
    outputs.After(world, world.clock().time);
    // Tested after the frame, so a limit of 0 still gets one; the 1e-9 absorbs rounding in the
    // clock.
    const bool timeUp = seconds && world.clock().time + 1e-9 >= *seconds;
    if (world.quitRequested() || timeUp) {
      // This ending does not pass through the Quit event, so it has to save for itself.
      SaveNow();
      return false;
    }
    return true;
  };
  // The last pass says how many frames came sooner than the display's rate and how many the pacer held,
  // which shows a driver that ignores vsync (every frame held) and a platform whose frames must never
  // be held (none).
  RunFrameLoop([&]() -> bool {
    if (pass()) return true;
    Log("window loop: " + std::to_string(pacer.frames()) + " frames, " + std::to_string(pacer.early()) +
        " early, " + std::to_string(pacer.held()) + " held to the display's rate");
    return false;
  });
}

}  // namespace tt
