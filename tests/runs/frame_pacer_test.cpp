// The window loop's clock, driven by the test: a stalled frame slows the game down instead of jumping
// it, and a driver that ignores vsync is held to the display's rate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/frame_pacer.h"

namespace tt {
namespace {

// Time moves only when the test says so, or when the pacer sleeps.
class DrivenClock final : public FrameClock {
 public:
  double Now() override { return now; }
  void Sleep(double seconds) override {
    slept.push_back(seconds);
    now += seconds;
  }
  double now = 100;
  std::vector<double> slept;
};

TEST(FramePacer, AStalledFrameStepsTheGameByAtMostTheLongestStep) {
  DrivenClock clock;
  FramePacer pacer(clock, 60);
  clock.now += 1.0 / 60;
  EXPECT_NEAR(pacer.NextFrame(), 1.0 / 60, 1e-9);
  clock.now += 5;  // the window was dragged, or the machine stalled
  EXPECT_NEAR(pacer.NextFrame(), kMaxFrameSeconds, 1e-9);
  clock.now += 1.0 / 60;
  EXPECT_NEAR(pacer.NextFrame(), 1.0 / 60, 1e-9) << "the next frame steps from the stall's end";
  EXPECT_THAT(clock.slept, ::testing::IsEmpty());
}

TEST(FramePacer, FramesThatVsyncDidNotHoldAreHeldToTheDisplaysRate) {
  struct Case {
    const char* what;
    double displayHz;
    double frameWork;  // seconds each frame takes before the pacer is asked
    double step;       // what every frame then steps by
    bool sleeps;
  };
  const Case cases[] = {
      {"vsync ignored at 60 Hz", 60, 0.002, 1.0 / 60, true},
      {"vsync ignored at 144 Hz", 144, 0.001, 1.0 / 144, true},
      {"rate unknown: 60 Hz", 0, 0.002, 1.0 / kFallbackDisplayHz, true},
      {"vsync held the frame", 60, 1.0 / 60, 1.0 / 60, false},
      {"vsync jitters a little early", 60, 0.95 / 60, 0.95 / 60, false},
      {"slower than the display", 60, 0.03, 0.03, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrivenClock clock;
    FramePacer pacer(clock, c.displayHz);
    const double start = clock.now;
    for (int frame = 0; frame < 100; ++frame) {
      clock.now += c.frameWork;
      EXPECT_NEAR(pacer.NextFrame(), c.step, 1e-9);
    }
    EXPECT_NEAR(clock.now - start, 100 * c.step, 1e-6) << "frames a second at most the display's";
    EXPECT_EQ(clock.slept.empty(), !c.sleeps);
  }
}

TEST(FramePacer, TimeAwayIsNotGameTime) {
  DrivenClock clock;
  FramePacer pacer(clock, 60);
  clock.now += 30;  // in the background
  pacer.Restart();
  clock.now += 1.0 / 60;
  EXPECT_NEAR(pacer.NextFrame(), 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace tt
