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
  int width = 540;  // points; the renderer may have more pixels
  int height = 960;
  bool vsync = true;
};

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

  // Seconds from a steady clock, for the frame loop's real time.
  static double Now();

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tt
