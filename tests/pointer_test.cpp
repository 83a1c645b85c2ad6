// The pointer's per-frame states from events fed between frames.
#include <gtest/gtest.h>

#include "platform/input/pointer.h"

namespace tt {
namespace {

TEST(Pointer, FoldsEventsIntoTheFrameStates) {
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
  Pointer::Reset();
  float x = 0;
  for (const Step& s : steps) {
    for (const char* e = s.events; *e; ++e) {
      x += 10;
      if (*e == 'd') Pointer::Press({x, 5});
      if (*e == 'm') Pointer::Move({x, 5});
      if (*e == 'u') Pointer::Release({x, 5});
    }
    Pointer::BeginFrame();
    const PointerState& st = Pointer::State();
    EXPECT_EQ(st.wentDown, s.wentDown) << "events '" << s.events << "'";
    EXPECT_EQ(st.isDown, s.isDown) << "events '" << s.events << "'";
    EXPECT_EQ(st.wentUp, s.wentUp) << "events '" << s.events << "'";
  }
  EXPECT_EQ(Pointer::State().position.x, 50);  // the stray release is ignored, position included
}

}  // namespace
}  // namespace tt
