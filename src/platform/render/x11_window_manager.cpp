#include "platform/render/x11_window_manager.h"

#include <SDL.h>

#ifdef TT_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace tt {

#if defined(TT_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
namespace {
// The window a property names, if it holds exactly one. A window that is gone (a window manager that
// died and left its mark on the root) is an X error, which must not end the game.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

std::optional<::Window> WindowProperty(Display* display, ::Window of, Atom property) {
  XSync(display, False);
  auto* const previous = XSetErrorHandler(IgnoreError);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, of, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                        &after, &data);
  XSync(display, False);
  XSetErrorHandler(previous);
  std::optional<::Window> found;
  if (status == Success && data && type == XA_WINDOW && format == 32 && count == 1)
    found = *reinterpret_cast<const unsigned long*>(data);
  if (data) XFree(data);
  return found;
}
}  // namespace

std::optional<bool> X11WindowManagerRuns(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return std::nullopt;
  Display* display = info.info.x11.display;
  // A running manager names a window of its own on the root, and that window names itself again.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  const std::optional<::Window> named = WindowProperty(display, DefaultRootWindow(display), check);
  if (!named) return false;
  return WindowProperty(display, *named, check) == named;
}
#else
std::optional<bool> X11WindowManagerRuns(SDL_Window*) {
  return std::nullopt;
}
#endif

}  // namespace tt
