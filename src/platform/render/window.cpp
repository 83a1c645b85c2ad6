#include "platform/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/assets/data_files.h"
#include "platform/assets/png_picture.h"
#include "platform/engine/log.h"
#include "platform/input/sdl_event_translator.h"
#include "platform/render/sdl_backend.h"
#include "platform/render/window_place.h"
#include "platform/render/x11_window_manager.h"

namespace tt {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // handed to the back-end by TakeBackend
  bool rendererTaken = false;
  std::string description;
  SdlEventTranslator input;
  // While fullscreen is made by hand (no window manager to ask): where the window was before.
  std::optional<SDL_Rect> windowedBeforeHand;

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
#if defined(__linux__) && !defined(__ANDROID__)
bool composeTableSkipped = false;
#endif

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

// The first window fits the display it opens on (the primary one), inside its panels.
ScreenRect WindowPlace(const WindowOptions& options) {
  std::optional<ScreenRect> asked;
  if (options.sizeAsked) asked = ScreenRect{0, 0, options.width, options.height};
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    // A window system that tells no bounds places the window itself.
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED);
    return {centred, centred, options.width, options.height};
  }
  return FirstWindowPlace({usable.x, usable.y, usable.w, usable.h}, asked);
}

// The icon the window system shows for the window (the task bar, Alt+Tab): the build's own icon. A
// window without it still plays.
void SetIcon(SDL_Window* window) {
#ifdef __EMSCRIPTEN__
  // A page has no window icon: its tab and home screen show the icons of its manifest, and the page's
  // data package leaves this file out.
  (void)window;
  return;
#endif
  constexpr std::size_t kMaxIconBytes = std::size_t{4} << 20;
  std::string error;
  std::optional<RgbaImage> icon;
  if (std::optional<std::string> bytes = DataFiles::Read(DataFiles::Path(kWindowIconFile), kMaxIconBytes, &error))
    icon = ParsePngPicture(*bytes, kWindowIconFile, &error);
  if (!icon) {
    LogWarning("the window has no icon: " + error);
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    LogWarning(std::string("the window has no icon: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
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
  // Pointed at an X display and no Wayland one: SDL need not probe Wayland first (whose library
  // complains on stderr when the session has no runtime folder), nor fall back past X.
  if (!DriverChosenByHand() && std::getenv("DISPLAY") && *std::getenv("DISPLAY") &&
      !(std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY")))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  const int videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The other thread now (the food catalogue's read) reads no environment.
  RestoreComposeTable();
  if (videoStarted != 0 && !DriverChosenByHand()) {
    if (error) *error = "cannot open " + DisplayName();
    return nullptr;
  }
  if (videoStarted != 0) return fail("cannot start the video system");
  if (ShowsNothing(SDL_GetCurrentVideoDriver()) && !DriverChosenByHand()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (error) *error = "cannot open " + DisplayName();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  const ScreenRect place = WindowPlace(options);
  // Hidden until its renderer is made: a GL renderer remakes a window that was not made for GL, and
  // hides a shown one first, which the frame loop would take for the app leaving the screen (a save
  // and a pause of the sound before the first frame).
  impl->window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!impl->window) return fail("cannot open the window");
  SetIcon(impl->window);
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!impl->renderer) {
    // No graphics driver (a virtual display without GL): the software renderer still shows the game.
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl->renderer) return fail("cannot start a renderer for the window");
  SDL_ShowWindow(impl->window);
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

namespace {
// Fullscreen without a window manager: the window itself, borderless, over the whole display.
std::optional<SDL_Rect> FullscreenByHand(SDL_Window* window) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) {
    LogWarning(std::string("cannot change to fullscreen: ") + SDL_GetError());
    return std::nullopt;
  }
  SDL_Rect before{};
  SDL_GetWindowPosition(window, &before.x, &before.y);
  SDL_GetWindowSize(window, &before.w, &before.h);
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, display.x, display.y);
  SDL_SetWindowSize(window, display.w, display.h);
  SDL_RaiseWindow(window);
  return before;
}

void WindowedByHand(SDL_Window* window, const SDL_Rect& before) {
  SDL_SetWindowSize(window, before.w, before.h);
  SDL_SetWindowPosition(window, before.x, before.y);
  SDL_SetWindowBordered(window, SDL_TRUE);
}
}  // namespace

void Window::SetFullscreen(bool on) {
  if (on == fullscreen()) return;
  if (impl_->windowedBeforeHand) {
    WindowedByHand(impl_->window, *impl_->windowedBeforeHand);
    impl_->windowedBeforeHand.reset();
    return;
  }
  // On a bare X server SDL's request would go unanswered: the window stays as it was while SDL draws
  // for the whole screen.
  if (on && X11WindowManagerRuns(impl_->window) == false) {
    impl_->windowedBeforeHand = FullscreenByHand(impl_->window);
    return;
  }
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    LogWarning(std::string("cannot change to ") + (on ? "fullscreen" : "a window") + ": " + SDL_GetError());
}

bool Window::fullscreen() const {
  if (impl_->windowedBeforeHand) return true;
  return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

double Window::DisplayHz() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(impl_->window, &mode) != 0) return 0;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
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
#ifdef __EMSCRIPTEN__
  // The page's frames stop while it is hidden; nothing may block its thread.
  (void)timeoutMs;
  return Poll(out);
#else
  SDL_Event e;
  if (!SDL_WaitEventTimeout(&e, timeoutMs)) return false;
  if (impl_->Translate(e, out)) return true;
  return Poll(out);
#endif
}

}  // namespace tt
