// The primary pointer from the mouse and the fingers: which inputs count, and where they land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/pointer_mapping.h"

namespace tt {
namespace {

using A = RawPointerInput::Action;
using S = RawPointerInput::Source;

// The fourth field, the finger id, is a fixed 0 because a mouse has no fingers. Button 1 is the
// one these tests treat as the left, so cases name a button only to use another.
RawPointerInput Mouse(A a, float x, float y, int button = 1) {
  return {S::Mouse, a, button, 0, x, y};
}
RawPointerInput Finger(A a, std::int64_t id, float x, float y) {
  return {S::Touch, a, 0, id, x, y};
}

// The events that come out, as letters: d(own), m(ove), u(p), '.' for an input that is ignored.
std::string Events(PointerMapping& m, const std::vector<RawPointerInput>& inputs) {
  std::string out;
  for (const RawPointerInput& in : inputs) {
    const auto e = m.Map(in);
    // Map returns an empty optional for an ignored input, so emptiness is tested before the kind
    // is read. Every input adds exactly one letter, which keeps the string aligned with the list:
    // "d..u" means inputs two and three were dropped.
    out += !e                                    ? '.'
           : e->kind == PointerEvent::Kind::Down ? 'd'
           : e->kind == PointerEvent::Kind::Up   ? 'u'
                                                 : 'm';
  }
  return out;
}

TEST(PointerMapping, OnlyTheLeftButtonOrTheFirstFingerPoints) {
  struct Case {
    const char* what;
    std::vector<RawPointerInput> inputs;
    const char* events;
  };
  const Case cases[] = {
      {"left button drag", {Mouse(A::Down, 1, 1), Mouse(A::Move, 5, 5), Mouse(A::Up, 9, 9)}, "dmu"},
      {"right button", {Mouse(A::Down, 1, 1, 3), Mouse(A::Up, 1, 1, 3)}, ".."},
      {"a release without a press", {Mouse(A::Up, 1, 1)}, "."},
      {"second finger ignored",
       {Finger(A::Down, 7, .1f, .1f), Finger(A::Down, 8, .5f, .5f), Finger(A::Move, 8, .6f, .6f),
        Finger(A::Up, 8, .6f, .6f), Finger(A::Move, 7, .2f, .2f), Finger(A::Up, 7, .2f, .2f)},
       "d...mu"},
      {"the mouse waits for the finger",
       {Finger(A::Down, 1, .1f, .1f), Mouse(A::Down, 1, 1), Mouse(A::Up, 1, 1), Finger(A::Up, 1, .1f, .1f)},
       "d..u"},
      {"a finger while the button is held",
       {Mouse(A::Down, 1, 1), Finger(A::Down, 1, .1f, .1f), Mouse(A::Up, 1, 1)},
       "d.u"},
  };
  for (const Case& c : cases) {
    // A new mapping per case, since a press that is never released, like the finger in the last
    // case, would otherwise still hold the pointer in the next one.
    PointerMapping m;
    EXPECT_EQ(Events(m, c.inputs), c.events) << c.what;
  }
}

// Points scale to pixels and y is flipped against the pixel height. On the high-DPI screen (100,
// 200) doubles to (200, 400), and 1920 - 400 gives 1520. A finger skips the point size: .25 x 1080
// = 270 and 1920 - .75 x 1920 = 480.
TEST(PointerMapping, PositionsArePixelsWithYUp) {
  struct Case {
    const char* what;
    PixelSize pixels, points;
    RawPointerInput in;
    Vec2 want;
  };
  const Case cases[] = {
      {"top-left of the window", {540, 960}, {540, 960}, Mouse(A::Move, 0, 0), {0, 960}},
      {"mouse, one pixel per point", {540, 960}, {540, 960}, Mouse(A::Move, 100, 200), {100, 760}},
      {"mouse on a high-DPI screen", {1080, 1920}, {540, 960}, Mouse(A::Move, 100, 200), {200, 1520}},
      {"finger, fractions of the window",
       {1080, 1920},
       {540, 960},
       Finger(A::Down, 1, .25f, .75f),
       {270, 480}},
  };
  for (const Case& c : cases) {
    PointerMapping m;
    m.SetSizes(c.pixels, c.points);
    const auto e = m.Map(c.in);
    // The mouse moves here come without a press and must still yield an event; stopping here also
    // keeps the lines below from reading an empty optional.
    ASSERT_TRUE(e) << c.what;
    EXPECT_FLOAT_EQ(e->position.x, c.want.x) << c.what;
    EXPECT_FLOAT_EQ(e->position.y, c.want.y) << c.what;
  }
}

TEST(PointerMapping, ResetForgetsAFingerWhoseLiftWasLost) {
  PointerMapping m;
  EXPECT_EQ(Events(m, {Finger(A::Down, 4, .1f, .1f)}), "d");
  m.Reset();  // back from the background: finger 4 never lifts
  // Without the reset, finger 4 would still hold the pointer and finger 5 would count as a second
  // finger, giving "..".
  EXPECT_EQ(Events(m, {Finger(A::Down, 5, .1f, .1f), Finger(A::Up, 5, .1f, .1f)}), "du");
}

}  // namespace
}  // namespace tt
