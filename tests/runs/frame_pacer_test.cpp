// The window loop's clock, driven by the test: a stalled frame slows the game down instead of jumping
// it, and a driver that ignores vsync is held to the display's rate.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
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
    EXPECT_EQ(pacer.frames(), 100);
    EXPECT_EQ(pacer.early(), c.sleeps ? 100 : 0);
    EXPECT_EQ(pacer.held(), c.sleeps ? 100 : 0);
  }
}

// A page's animation frames come when the display is due for one, but not like clockwork: one comes
// early after a late one, two come close together when the browser catches up. Held on top, each
// would wait out most of a period, and every frame after it too.
TEST(FramePacer, FramesThePlatformPacesAreNeverHeld) {
  const double period = 1.0 / 60;
  const double gaps[] = {period, 1.3 * period, 0.7 * period, 0.002, period, 0.85 * period, 2 * period};
  struct Case {
    Pacing pacing;
    long held;
  };
  for (const Case c : {Case{Pacing::ByPlatform, 0}, Case{Pacing::HoldEarlyFrames, 3}}) {
    SCOPED_TRACE(c.pacing == Pacing::ByPlatform ? "paced by the platform" : "held by the pacer");
    DrivenClock clock;
    FramePacer pacer(clock, 60, c.pacing);
    for (const double gap : gaps) {
      clock.now += gap;
      const double step = pacer.NextFrame();
      if (c.pacing == Pacing::ByPlatform) {
        EXPECT_NEAR(step, gap, 1e-9) << "the step is the real time between frames";
      }
    }
    EXPECT_EQ(pacer.frames(), static_cast<long>(std::size(gaps)));
    EXPECT_EQ(pacer.early(), 3) << "the 0.7, 0.002 and 0.85 period gaps";
    EXPECT_EQ(pacer.held(), c.held);
    EXPECT_EQ(clock.slept.size(), static_cast<std::size_t>(c.held));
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
