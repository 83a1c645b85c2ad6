#pragma once
// The game's window on a desktop or a phone: an SDL window (portrait 540 x 960 points by default,
// resizable, high-DPI) with a hardware-accelerated, vsynced renderer. Its events reach the frame loop as
// WindowEvents, translated by platform/input, so that nothing outside the platform sees SDL.
#include <memory>
#include <string>

#include "platform/input/window_event.h"
#include "platform/render/backend.h"

namespace tt {

struct WindowOptions {
  std::string title = "Tottertop";
  // Without a size asked for, the first window is the largest 9:16 one that fits the display
  // (window_place.h); these are points, and the renderer may have more pixels.
  bool sizeAsked = false;
  int width = 540;
  int height = 960;
  bool vsync = true;
};

// The icon the window shows, among the game's data files.
inline constexpr const char* kWindowIconFile = "assets/tottertop.png";

class Window {
 public:
  // A one-line reason when there is no display to open a window on; empty when there is one.
  static std::string WhyNoDisplay();
  // Settings of the window's libraries that live in the environment (Open takes them back), so they
  // are made before the process starts any thread of its own. Call it before Open.
  static void PrepareProcess();
  // nullptr and a one-line error when the window cannot be opened.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window's renderer, to be owned by the drawing system. Call once; it must be gone before the
  // window is.
  std::unique_ptr<RenderBackend> TakeBackend();

  // The next event, if any (Poll), or waiting up to `timeoutMs` for one (Wait).
  bool Poll(WindowEvent& out);
  bool Wait(WindowEvent& out, int timeoutMs);

  // Forgets a press in progress (after the app was in the background, where its release may be lost).
  void ResetPointer();

  // Fullscreen on the desktop the window is on (no change of the screen's mode), or back to the window.
  // The field fits the new shape as it does any window's. Without a window manager to ask (a bare X
  // server) the window is made borderless and placed over the whole display by hand.
  void SetFullscreen(bool on);
  bool fullscreen() const;

  // Seconds from a steady clock, for the frame loop's real time.
  static double Now();
  // The refresh rate of the display the window is on, in frames a second; 0 when it is not known.
  double DisplayHz() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tt
