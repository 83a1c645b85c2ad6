// What SDL's events become for the game: the lifecycle, the back key and the primary pointer, with the
// copies and repeats SDL adds left out, and positions in the renderer's pixels with y up.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/input/sdl_event_translator.h"

namespace tt {
namespace {

// The braces zero the event, so fields a caller leaves alone, such as the window or the timestamp,
// have a known value instead of whatever was on the stack.
SDL_Event OfType(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event WindowChange(Uint8 change) {
  SDL_Event e = OfType(SDL_WINDOWEVENT);
  e.window.event = change;
  return e;
}

SDL_Event Key(SDL_Scancode code, bool repeat = false) {
  SDL_Event e = OfType(SDL_KEYDOWN);
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// SDL_Event is a union, so motion and button events must be filled through their own member. A
// motion has no single button, and the button argument is dropped for it. A which of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e = OfType(type);
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// Coordinates are fractions of the window from 0 to 1, as SDL reports touches, not points like
// those of the mouse.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 1) {
  SDL_Event e = OfType(type);
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.fingerId = finger;
  return e;
}

// Only the pointer kinds print a position, cut to whole pixels, so the expected strings need no
// float tolerance. The final return is reached only by a value outside the listed kinds.
std::string Text(const WindowEvent& e) {
  using K = WindowEvent::Kind;
  switch (e.kind) {
    case K::None:
      return "none";
    case K::Quit:
      return "quit";
    case K::EnteringBackground:
      return "entering background";
    case K::InBackground:
      return "in background";
    case K::EnteringForeground:
      return "entering foreground";
    case K::InForeground:
      return "in foreground";
    case K::Back:
      return "back";
    case K::PointerDown:
      return "down " + std::to_string(int(e.position.x)) + "," + std::to_string(int(e.position.y));
    case K::PointerMove:
      return "move " + std::to_string(int(e.position.x)) + "," + std::to_string(int(e.position.y));
    case K::PointerUp:
      return "up " + std::to_string(int(e.position.x)) + "," + std::to_string(int(e.position.y));
  }
  return "?";
}

// A high-DPI window of 540 x 960 points whose renderer has twice as many pixels each way.
constexpr PointerSpace kSpace{{1080, 1920}, {540, 960}};

TEST(SdlEventTranslator, EachEventBecomesWhatTheGameHandlesOrNothing) {
  struct Step {
    const char* what;
    SDL_Event event;
    const char* becomes;  // empty: nothing for the game
  };
  // The order of the pointer steps matters, because one translator sees them all. The first finger
  // goes down and holds the pointer, so the second finger and the mouse give nothing until it is
  // lifted. Positions double and flip: the mouse at (10, 20) becomes x 20 and y 1920 - 40 = 1880,
  // and the finger at (0.5, 0.25) becomes x 540 and y 1920 - 480 = 1440.
  const std::vector<Step> steps = {
      {"closing the window", OfType(SDL_QUIT), "quit"},
      {"the system ending the app", OfType(SDL_APP_TERMINATING), "quit"},
      {"a phone's home button", OfType(SDL_APP_WILLENTERBACKGROUND), "entering background"},
      {"then out of sight", OfType(SDL_APP_DIDENTERBACKGROUND), "in background"},
      {"coming back", OfType(SDL_APP_WILLENTERFOREGROUND), "entering foreground"},
      {"then shown", OfType(SDL_APP_DIDENTERFOREGROUND), "in foreground"},
      {"minimised", WindowChange(SDL_WINDOWEVENT_MINIMIZED), "in background"},
      {"hidden", WindowChange(SDL_WINDOWEVENT_HIDDEN), "in background"},
      {"restored", WindowChange(SDL_WINDOWEVENT_RESTORED), "in foreground"},
      {"shown", WindowChange(SDL_WINDOWEVENT_SHOWN), "in foreground"},
      {"resized", WindowChange(SDL_WINDOWEVENT_SIZE_CHANGED), ""},
      {"Escape", Key(SDL_SCANCODE_ESCAPE), "back"},
      {"Escape held", Key(SDL_SCANCODE_ESCAPE, /*repeat=*/true), ""},
      {"a phone's back button", Key(SDL_SCANCODE_AC_BACK), "back"},
      {"another key", Key(SDL_SCANCODE_SPACE), ""},
      {"the left button, in points", Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), "down 20,1880"},
      {"a drag", Mouse(SDL_MOUSEMOTION, 100, 480), "move 200,960"},
      {"the right button", Mouse(SDL_MOUSEBUTTONUP, 100, 480, SDL_BUTTON_RIGHT), ""},
      {"the left button let go", Mouse(SDL_MOUSEBUTTONUP, 270, 0), "up 540,1920"},
      {"SDL's mouse copy of a touch", Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
       ""},
      {"and its move", Mouse(SDL_MOUSEMOTION, 6, 6, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), ""},
      {"a finger, as parts of the window", Finger(SDL_FINGERDOWN, 0.5f, 0.25f), "down 540,1440"},
      {"a second finger", Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2), ""},
      {"the second one moving", Finger(SDL_FINGERMOTION, 0.2f, 0.2f, 2), ""},
      {"the mouse while a finger is down", Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), ""},
      {"the first finger moving", Finger(SDL_FINGERMOTION, 0.75f, 0.5f), "move 810,960"},
      {"the first finger lifted", Finger(SDL_FINGERUP, 1, 1), "up 1080,0"},
      {"something else", OfType(SDL_TEXTINPUT), ""},
  };
  // Shared by all steps on purpose: a new one per step would forget the held finger, and the steps
  // that expect a second finger to be ignored would fail.
  SdlEventTranslator translator;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    WindowEvent out;
    out.kind = WindowEvent::Kind::Quit;  // stale, to be overwritten or ignored
    const bool meant = translator.Translate(
        s.event, [] { return kSpace; }, out);
    // The output is read only when Translate returns true. If it returned true without setting the
    // kind, the stale Quit would show up as "quit" and fail every step but the first two.
    EXPECT_EQ(meant ? Text(out) : "", s.becomes);
  }
}

// The pointer's space is the one of the moment each pointer event is translated (a window dragged to a
// screen of another density), and a reset forgets a hold whose lift was lost, so the next press counts.
TEST(SdlEventTranslator, MapsInTheSpaceOfTheMomentAndForgetsAHoldOnReset) {
  SdlEventTranslator translator;
  PointerSpace space = kSpace;
  // Captures by reference, so the assignment to space further down changes what the translator is
  // told without handing it a new function.
  const auto ask = [&] { return space; };
  WindowEvent out;
  ASSERT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), ask, out));
  EXPECT_EQ(Text(out), "down 540,960");
  // The finger stays at (0.5, 0.5) and only the space changes. Halving the pixels turns 540,960
  // into 270,480, so a space remembered from the press would be caught here.
  space = {{540, 960}, {540, 960}};
  ASSERT_TRUE(translator.Translate(Finger(SDL_FINGERMOTION, 0.5f, 0.5f), ask, out));
  EXPECT_EQ(Text(out), "move 270,480");
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2), ask, out)) << "a second finger";
  // The very event refused just before must now count as a press: finger 1 no longer holds the
  // pointer. In the smaller space it lands at x 0.1 x 540 = 54 and y 960 - 96 = 864.
  translator.ResetPointer();
  ASSERT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2), ask, out));
  EXPECT_EQ(Text(out), "down 54,864");
}

}  // namespace
}  // namespace tt
