/*
 * Translates one SDL event at a time into a WindowEvent and returns false for those it drops.
 * Lifecycle, window and key events are decided in Translate alone. Mouse and finger events are
 * packed as a RawPointerInput and go through MapPointer, where pointer_ remembers between calls
 * which press is in progress. Events must therefore come in the order they happened, and
 * ResetPointer clears that memory.
 */
#include "platform/input/sdl_event_translator.h"

#include <cstdint>

namespace tt {

bool SdlEventTranslator::MapPointer(const RawPointerInput& in, const std::function<PointerSpace()>& space,
                                    WindowEvent& out) {
  // Sizes are refreshed before each mapping, so a window resized in the middle of a drag scales
  // the next position correctly.
  const PointerSpace s = space();
  pointer_.SetSizes(s.pixels, s.points);
  const std::optional<PointerEvent> e = pointer_.Map(in);
  if (!e) return false;
  using K = WindowEvent::Kind;
  out.kind = e->kind == PointerEvent::Kind::Down ? K::PointerDown
             : e->kind == PointerEvent::Kind::Up ? K::PointerUp
                                                 : K::PointerMove;
  out.position = e->position;
  return true;
}

bool SdlEventTranslator::Translate(const SDL_Event& e, const std::function<PointerSpace()>& space,
                                   WindowEvent& out) {
  using K = WindowEvent::Kind;
  // Clears what an earlier event left in a reused out, so a dropped event leaves its kind at None.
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
    case SDL_WINDOWEVENT:
      // A minimised (or hidden) window is out of sight as an app in the background is: it pauses until
      // it is shown again.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
        out.kind = K::InBackground;
        return true;
      }
      if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
        out.kind = K::InForeground;
        return true;
      }
      // A resize is dropped here too; the next pointer event asks space for the new size.
      return false;
    case SDL_KEYDOWN:
      // Held keys repeat; one press is one step back.
      if (e.key.repeat) return false;
      if (e.key.keysym.scancode != SDL_SCANCODE_ESCAPE && e.key.keysym.scancode != SDL_SCANCODE_AC_BACK)
        return false;
      out.kind = K::Back;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // If both came through, whichever arrived first would take the press and the other would be
      // refused.
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // a copy of a touch
      // SDL numbers the left button 1, which is the value Map tests for, so the number passes
      // unchanged.
      return MapPointer(
          {RawPointerInput::Source::Mouse,
           e.type == SDL_MOUSEBUTTONDOWN ? RawPointerInput::Action::Down : RawPointerInput::Action::Up,
           e.button.button, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
          space, out);
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      // The button is 0 because Map returns for a mouse move before it looks at the button.
      return MapPointer({RawPointerInput::Source::Mouse, RawPointerInput::Action::Move, 0, 0,
                         static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                        space, out);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL already gives finger positions as 0..1 of the window. On 540 by 960 pixels, (0.5,
      // 0.25) comes out as (270, 720).
      return MapPointer({RawPointerInput::Source::Touch,
                         e.type == SDL_FINGERDOWN ? RawPointerInput::Action::Down
                         : e.type == SDL_FINGERUP ? RawPointerInput::Action::Up
                                                  : RawPointerInput::Action::Move,
                         0, static_cast<std::int64_t>(e.tfinger.fingerId), e.tfinger.x, e.tfinger.y},
                        space, out);
    default:
      return false;
  }
}

}  // namespace tt
