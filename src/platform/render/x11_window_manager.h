#pragma once
// Whether a window manager looks after the window's X display. Fullscreen on X is a request to the
// window manager; on a bare X server (a kiosk, a virtual display) nobody answers it, and the window
// would stay small while SDL draws as if it filled the screen.
#include <optional>

struct SDL_Window;

namespace tt {

// True when a window manager that follows the freedesktop.org hints runs on the window's X display,
// false when none does, nullopt when the window is not an X one (Wayland, a phone, a browser).
std::optional<bool> X11WindowManagerRuns(SDL_Window* window);

}  // namespace tt
