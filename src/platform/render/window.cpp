#include "platform/render/window.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/render/sdl_backend.h"

namespace tt {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // handed to the back-end by TakeBackend
  bool rendererTaken = false;
  std::string description;
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  bool mouseDown = false;

  ~Impl() {
    if (renderer && !rendererTaken) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // Window points (mouse) to renderer pixels, y flipped so that it counts upwards.
  Vec2 FromPoints(int x, int y) const {
    int pw = 0, ph = 0, ww = 1, wh = 1;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(pw) / ww : 1, sy = wh > 0 ? static_cast<float>(ph) / wh : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(ph) - static_cast<float>(y) * sy};
  }
  // Touch positions come as 0..1 of the window.
  Vec2 FromTouch(float x, float y) const {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    return {x * static_cast<float>(pw), (1 - y) * static_cast<float>(ph)};
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::string Window::WhyNoDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!wl || !*wl)) return "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
  return {};
}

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
  // On a phone the frame loop keeps running into the background, so that it sees the background events
  // in order (and saves first) and then pauses itself, instead of being frozen before it could save.
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start the video system");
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

double Window::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool Window::Translate(const void* raw, WindowEvent& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  using K = WindowEvent::Kind;
  out = {};
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.kind = K::Quit;
      return true;
    case SDL_APP_WILLENTERBACKGROUND:
      out.kind = K::EnteringBackground;
      return true;
    case SDL_APP_DIDENTERBACKGROUND:
      out.kind = K::InBackground;
      return true;
    case SDL_APP_WILLENTERFOREGROUND:
      out.kind = K::EnteringForeground;
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      out.kind = K::InForeground;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || impl_->fingerDown)
        return false;
      impl_->mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
      out.kind = impl_->mouseDown ? K::PointerDown : K::PointerUp;
      out.position = impl_->FromPoints(e.button.x, e.button.y);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || impl_->fingerDown) return false;
      out.kind = K::PointerMove;
      out.position = impl_->FromPoints(e.motion.x, e.motion.y);
      return true;
    case SDL_FINGERDOWN:
      if (impl_->fingerDown || impl_->mouseDown) return false;  // only the first finger points
      impl_->fingerDown = true;
      impl_->finger = e.tfinger.fingerId;
      out.kind = K::PointerDown;
      out.position = impl_->FromTouch(e.tfinger.x, e.tfinger.y);
      return true;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (!impl_->fingerDown || e.tfinger.fingerId != impl_->finger) return false;
      if (e.type == SDL_FINGERUP) impl_->fingerDown = false;
      out.kind = e.type == SDL_FINGERUP ? K::PointerUp : K::PointerMove;
      out.position = impl_->FromTouch(e.tfinger.x, e.tfinger.y);
      return true;
    default:
      return false;
  }
}

bool Window::Poll(WindowEvent& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (Translate(&e, out)) return true;
  return false;
}

bool Window::Wait(WindowEvent& out, int timeoutMs) {
  SDL_Event e;
  if (!SDL_WaitEventTimeout(&e, timeoutMs)) return false;
  if (Translate(&e, out)) return true;
  return Poll(out);
}

}  // namespace tt
