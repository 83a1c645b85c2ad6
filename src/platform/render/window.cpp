#include "platform/render/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/input/sdl_event_translator.h"
#include "platform/render/sdl_backend.h"

namespace tt {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // handed to the back-end by TakeBackend
  bool rendererTaken = false;
  std::string description;
  SdlEventTranslator input;

  ~Impl() {
    if (renderer && !rendererTaken) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  // The pointer's space as it is now: the renderer's pixels and the window's points.
  PointerSpace Space() const {
    PointerSpace space;
    SDL_GetRendererOutputSize(renderer, &space.pixels.width, &space.pixels.height);
    SDL_GetWindowSize(window, &space.points.width, &space.points.height);
    return space;
  }

  bool Translate(const SDL_Event& e, WindowEvent& out) {
    return input.Translate(
        e, [this] { return Space(); }, out);
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::string Window::WhyNoDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver) return {};  // chosen by hand
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!wl || !*wl)) return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
  return {};
}

namespace {
// SDL opens an input method for typed text when its video starts, and Xlib's local one then reads the
// locale's whole compose table (thousands of lines, about 10 ms of the start). The game reads no typed
// text (the back key is a key, not text), so an empty table serves while the video starts, unless the
// player chose a table of their own. It is taken back as soon as the video has started, so that what
// the game starts later (a browser for a link) gets the player's own.
bool composeTableSkipped = false;

void SkipComposeTable() {
#if defined(__linux__) && !defined(__ANDROID__)
  if (std::getenv("XCOMPOSEFILE")) return;
  composeTableSkipped = setenv("XCOMPOSEFILE", "/dev/null", /*overwrite=*/0) == 0;
#endif
}

void RestoreComposeTable() {
#if defined(__linux__) && !defined(__ANDROID__)
  if (composeTableSkipped) unsetenv("XCOMPOSEFILE");
  composeTableSkipped = false;
#endif
}
}  // namespace

void Window::PrepareProcess() {
  SkipComposeTable();
}

namespace {
// SDL falls back to a driver that shows nothing when the display it was pointed at cannot be reached
// (a DISPLAY of a server that is gone, a bad XAUTHORITY): the game would run in no window, unseen, until
// killed. Such a driver is the player's choice only when they asked for it by name.
bool ShowsNothing(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool DriverChosenByHand() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && *driver;
}

std::string DisplayName() {
  std::string names;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    names += std::string(names.empty() ? "" : " or ") + value + " (" + variable + ")";
  }
  return names.empty() ? "the display" : "the display " + names;
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (std::string why = WhyNoDisplay(); !why.empty()) {
    if (error) *error = why;
    return nullptr;
  }
  // A finger is the pointer on a touch screen; SDL's mouse copies of touches would count it twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // A phone's back button arrives as a key, so the game steps back through its menus instead of the
  // system closing it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // On a phone the frame loop keeps running into the background, so that it sees the background events
  // in order (and saves first) and then pauses itself, instead of being frozen before it could save.
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
  const int videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The other thread now (the food catalogue's read) reads no environment.
  RestoreComposeTable();
  if (videoStarted != 0) return fail("cannot start the video system");
  if (ShowsNothing(SDL_GetCurrentVideoDriver()) && !DriverChosenByHand()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (error) *error = "cannot open " + DisplayName();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl->window) return fail("cannot open the window");
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!impl->renderer) {
    // No graphics driver (a virtual display without GL): the software renderer still shows the game.
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl->renderer) return fail("cannot start a renderer for the window");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl->renderer, &info);
  impl->description = std::string("window renderer ") + (info.name ? info.name : "?") +
                      ((info.flags & SDL_RENDERER_ACCELERATED) ? " (accelerated)" : " (software)") +
                      ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " vsync" : "");
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

std::unique_ptr<RenderBackend> Window::TakeBackend() {
  if (impl_->rendererTaken || !impl_->renderer) return nullptr;
  impl_->rendererTaken = true;
  return std::make_unique<SdlRendererBackend>(impl_->renderer, nullptr, impl_->description);
}

void Window::ResetPointer() {
  impl_->input.ResetPointer();
}

double Window::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool Window::Poll(WindowEvent& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (impl_->Translate(e, out)) return true;
  return false;
}

bool Window::Wait(WindowEvent& out, int timeoutMs) {
  SDL_Event e;
  if (!SDL_WaitEventTimeout(&e, timeoutMs)) return false;
  if (impl_->Translate(e, out)) return true;
  return Poll(out);
}

}  // namespace tt
