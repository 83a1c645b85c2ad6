// The pointer's per-frame states from events fed between frames.
#include <gtest/gtest.h>

#include <limits>

#include "platform/input/pointer.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

TEST(Pointer, FoldsEventsIntoTheFrameStates) {
  World world;
  struct Step {
    const char* events;  // d = press, m = move, u = release, before the frame
    bool wentDown, isDown, wentUp;
  };
  // One press-drag-release over four frames, then a tap inside a single frame, then a stray release.
  const Step steps[] = {
      {"d", true, true, false},   {"m", false, true, false}, {"", false, true, false},
      {"u", false, false, true},  {"du", true, true, true},  {"", false, false, false},
      {"u", false, false, false},
  };
  Pointer::Reset(world);
  float x = 0;
  for (const Step& s : steps) {
    for (const char* e = s.events; *e; ++e) {
      x += 10;
      if (*e == 'd') Pointer::Press(world, {x, 5});
      if (*e == 'm') Pointer::Move(world, {x, 5});
      if (*e == 'u') Pointer::Release(world, {x, 5});
    }
    Pointer::BeginFrame(world);
    const PointerState& st = Pointer::State(world);
    EXPECT_EQ(st.wentDown, s.wentDown) << "events '" << s.events << "'";
    EXPECT_EQ(st.isDown, s.isDown) << "events '" << s.events << "'";
    EXPECT_EQ(st.wentUp, s.wentUp) << "events '" << s.events << "'";
  }
  EXPECT_EQ(Pointer::State(world).position.x, 50);  // the stray release is ignored, position included
}

TEST(Pointer, RefusesPositionsThatAreNotFinite) {
  World world;
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const Vec2 bad[] = {{kNaN, 5}, {5, kNaN}, {kInf, 5}, {5, -kInf}, {kNaN, kInf}};
  testing::TraceCapture capture;
  for (const Vec2 at : bad) {
    Pointer::Reset(world);
    Pointer::Press(world, at);  // dropped: no press at all
    Pointer::BeginFrame(world);
    EXPECT_FALSE(Pointer::State(world).wentDown);
    EXPECT_FALSE(Pointer::State(world).isDown);

    Pointer::Press(world, {10, 20});
    Pointer::Move(world, at);     // dropped: the pointer stays where it was
    Pointer::Release(world, at);  // dropped: the press goes on until a real release
    Pointer::BeginFrame(world);
    EXPECT_TRUE(Pointer::State(world).isDown);
    EXPECT_FALSE(Pointer::State(world).wentUp);
    EXPECT_EQ(Pointer::State(world).position, (Vec2{10, 20}));

    Pointer::Release(world, {30, 40});
    Pointer::BeginFrame(world);
    EXPECT_TRUE(Pointer::State(world).wentUp);
    EXPECT_EQ(Pointer::State(world).position, (Vec2{30, 40}));
  }
  // Huge finite values are positions like any other.
  Pointer::Press(world, {1e30f, -3.4e38f});
  Pointer::BeginFrame(world);
  EXPECT_TRUE(Pointer::State(world).wentDown);
  EXPECT_EQ(Pointer::State(world).position, (Vec2{1e30f, -3.4e38f}));
  EXPECT_EQ(capture.Logs().size(), 3 * std::size(bad));  // one line per refused event
}

}  // namespace
}  // namespace tt
