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
    const char* events;  // d = press, m = move, u = release, before the frame; each 10 px right of the last
    bool wentDown, isDown, wentUp;
    float downX, x;  // where the press went down, where the frame's last event was
  };
  const Step steps[] = {
      // One press-drag-release over four frames.
      {"d", true, true, false, 10, 10},
      {"m", false, true, false, 10, 20},
      {"", false, true, false, 10, 20},
      {"u", false, false, true, 10, 30},
      // A tap inside a single frame, then a stray release, which is ignored, position included.
      {"du", true, true, true, 40, 50},
      {"", false, false, false, 40, 50},
      {"u", false, false, false, 40, 50},
      // A whole flick inside one frame keeps where it went down apart from where it went up.
      {"dmmu", true, true, true, 70, 100},
      // A hover move after the release waits: the release frame ends at the release.
      {"dumm", true, true, true, 110, 120},
      {"", false, false, false, 110, 140},
      // Two whole presses in one frame are two frames, one press each.
      {"dudu", true, true, true, 150, 160},
      {"", true, true, true, 170, 180},
      {"", false, false, false, 170, 180},
      // A release and the next press in one frame: the press starts the frame after.
      {"d", true, true, false, 190, 190},
      {"udm", false, false, true, 190, 200},
      {"", true, true, false, 210, 220},
      // A second press while held (a lost release) waits for its own frame too.
      {"mdd", true, true, false, 240, 240},
      {"", true, true, false, 250, 250},
      {"u", false, false, true, 250, 260},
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
    SCOPED_TRACE(::testing::Message() << "events '" << s.events << "' up to x = " << x);
    EXPECT_EQ(st.wentDown, s.wentDown);
    EXPECT_EQ(st.isDown, s.isDown);
    EXPECT_EQ(st.wentUp, s.wentUp);
    EXPECT_EQ(st.downPosition, (Vec2{s.downX, 5}));
    EXPECT_EQ(st.position, (Vec2{s.x, 5}));
  }
}

TEST(Pointer, PressesBeyondTheWaitingRoomAreDroppedWhole) {
  World world;
  testing::TraceCapture capture;
  constexpr int kFed = Pointer::kMaxWaitingPresses + 3;
  for (int i = 0; i < kFed; ++i) {
    const float x = 10.0f * static_cast<float>(i);
    Pointer::Press(world, {x, 0});
    Pointer::Move(world, {x, 50});
    Pointer::Release(world, {x, 100});
  }
  for (int i = 0; i < Pointer::kMaxWaitingPresses; ++i) {
    Pointer::BeginFrame(world);
    const PointerState& st = Pointer::State(world);
    EXPECT_TRUE(st.wentDown && st.wentUp) << "frame " << i;
    EXPECT_EQ(st.downPosition, (Vec2{10.0f * static_cast<float>(i), 0})) << "frame " << i;
    EXPECT_EQ(st.position, (Vec2{10.0f * static_cast<float>(i), 100})) << "frame " << i;
  }
  // The dropped presses leave nothing behind: no stray release, no press held.
  Pointer::BeginFrame(world);
  EXPECT_FALSE(Pointer::State(world).wentDown || Pointer::State(world).isDown ||
               Pointer::State(world).wentUp);
  EXPECT_EQ(capture.Logs().size(), 3u);
  // And the room is free again.
  Pointer::Press(world, {1, 2});
  Pointer::BeginFrame(world);
  EXPECT_TRUE(Pointer::State(world).wentDown);
  // A reset forgets waiting presses too.
  Pointer::Release(world, {1, 2});
  Pointer::Press(world, {3, 4});
  Pointer::Reset(world);
  Pointer::BeginFrame(world);
  EXPECT_FALSE(Pointer::State(world).wentUp || Pointer::State(world).wentDown);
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
