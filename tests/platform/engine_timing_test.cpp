// Delayed calls and timed sequences: when they run, how they stop, and that they die with their component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/world.h"

namespace tt {
namespace {

// Held by shared pointer in both the fixture and the component, so the lines can still be read
// after the component is destroyed.
struct Log {
  std::vector<std::string> lines;
};

class Timed : public Component {
 public:
  explicit Timed(std::shared_ptr<Log> log) : log_(std::move(log)) {}

  // The text serves both as the line to write and as the name that Cancel looks for. The lambda
  // copies it because it runs long after the caller's string may be gone.
  void Later(const std::string& what, double seconds) {
    Invoke(
        what, [this, what] { Note(what); }, seconds);
  }
  void Cancel(const std::string& what) { CancelInvoke(what); }

  // The tag is taken by value so that it lives in the coroutine's own frame. A reference would
  // dangle after the first wait, as callers pass temporaries. The waits add up, so the lines come
  // at 0, 0.25 and 0.75 seconds after the start.
  Sequence Steps(std::string tag) {
    Note(tag + ":1");
    co_await WaitSeconds(0.25);
    Note(tag + ":2");
    co_await WaitSeconds(0.5);
    Note(tag + ":3");
  }
// clang takes a coroutine that makes its own successor for endless recursion; it is not one.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winfinite-recursion"
#endif
  Sequence Restarting() {
    co_await WaitSeconds(0.25);
    Note("pass");
    StartSequence("Restarting", Restarting());  // a new pass, then this one ends
  }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  void Run(const std::string& name, Sequence s) {
    StartSequence(name, std::move(s));
  }
  void Stop(const std::string& name) {
    StopSequence(name);
  }
  int Running(const std::string& name) const {
    return RunningSequences(name);
  }

  // Stamps the line with the time in hundredths of a second, rounded: 0.75 gives "@75". Rounding
  // hides small errors in the summed frame times.
  void Note(const std::string& what) {
    log_->lines.push_back(what + "@" + std::to_string(int(Time() * 100 + 0.5)));
  }

 private:
  std::shared_ptr<Log> log_;
};

class EngineTiming : public ::testing::Test {
 protected:
  void SetUp() override {
    log = std::make_shared<Log>();
    obj = &world.CreateObject("timed");
    timed = &obj->AddComponent<Timed>(log);
  }
  // The small margin keeps a sum of many 1/60 steps that falls just short of t from costing one
  // frame more.
  void RunUntil(double t) {
    while (world.clock().time + 1e-9 < t)
      world.RunFrame(1.0 / 60);
  }
  World world;
  std::shared_ptr<Log> log;
  GameObject* obj = nullptr;
  Timed* timed = nullptr;
};

TEST_F(EngineTiming, DelayedCallsRunOnTimeInOrderAndCanBeCancelled) {
  // Asked for out of order, so the expected lines show that the calls run by due time and not by
  // order of request.
  timed->Later("b", 0.75);
  timed->Later("a", 0.5);
  timed->Later("c", 1.0);
  timed->Cancel("c");
  obj->SetActive(false);  // delayed calls still run on an inactive object
  RunUntil(2);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"a@50", "b@75"}));
}

TEST_F(EngineTiming, DelayedCallsDieWithTheirComponent) {
  timed->Later("never", 0.5);
  world.RunFrame(0.1);
  world.Destroy(*obj);
  RunUntil(1);
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(EngineTiming, SequenceRunsToItsFirstWaitInsideTheStartCall) {
  // Moves the clock off zero, so the stamps show waits counted from the start call: 50, then 75,
  // then 125.
  world.RunFrame(0.5);
  timed->Run("steps", timed->Steps("s"));
  EXPECT_EQ(log->lines, (std::vector<std::string>{"s:1@50"}));
  RunUntil(2);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"s:1@50", "s:2@75", "s:3@125"}));
  EXPECT_EQ(timed->Running("steps"), 0);
}

TEST_F(EngineTiming, StoppingByNameStopsEverySequenceOfThatNameOnly) {
  // Two sequences share the name x while their tags differ, so the log tells which of them went on
  // after the stop.
  timed->Run("x", timed->Steps("x1"));
  timed->Run("x", timed->Steps("x2"));
  timed->Run("y", timed->Steps("y"));
  EXPECT_EQ(timed->Running("x"), 2);
  world.RunFrame(0.1);
  timed->Stop("x");
  RunUntil(2);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"x1:1@0", "x2:1@0", "y:1@0", "y:2@25", "y:3@75"}));
}

TEST_F(EngineTiming, SequenceThatRestartsItselfByNameKeepsOnePassRunning) {
  timed->Run("Restarting", timed->Restarting());
  // Ends just after the fourth pass, when the fifth is waiting. The count of one shows that each
  // old pass ended once it had started its successor.
  RunUntil(1.01);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"pass@25", "pass@50", "pass@75", "pass@100"}));
  EXPECT_EQ(timed->Running("Restarting"), 1);
  timed->Stop("Restarting");
  EXPECT_EQ(timed->Running("Restarting"), 0);
}

TEST_F(EngineTiming, SequenceDiesWithItsComponentAndWithItsObjectSwitchedOff) {
  timed->Run("steps", timed->Steps("s"));
  world.RunFrame(0.1);
  world.Destroy(*obj);
  world.RunFrame(0.1);  // the component is gone now; ASan would catch a resumed frame touching it
  RunUntil(2);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"s:1@0"}));

  GameObject& other = world.CreateObject("other");
  Timed& t2 = other.AddComponent<Timed>(log);
  t2.Run("steps", t2.Steps("o"));
  // Switching the object off ends its sequences, whereas delayed calls would still run. The
  // component itself still exists, so it can be asked for its count.
  other.SetActive(false);
  RunUntil(4);
  // The log is shared with the destroyed component, so only the last line is checked. The clock
  // stood at 2 seconds when this sequence began.
  EXPECT_EQ(log->lines.back(), "o:1@200");
  EXPECT_EQ(t2.Running("steps"), 0);
}

}  // namespace
}  // namespace tt
