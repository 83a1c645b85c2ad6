// The same seed gives the same run: the random numbers and everything built on them replay exactly.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/trace/trace.h"

namespace tt {
namespace {

Event<int, float> Rolled{"Dice.Rolled"};

class Dice : public Component {
 public:
  void Update() override {
    // A roll happens in about one frame of four, so the seed decides both when the event is raised
    // and what it carries.
    if (Random::Range(0, 4) == 0) Rolled.Raise(Random::Range(0, 360), Random::Range(-8.0f, 8.0f));
  }
};

// The inner scope destroys the world before the trace is closed, so whatever is traced during
// teardown still has an open stream to go to.
std::string TraceOfRun(std::uint64_t seed) {
  std::ostringstream out;
  trace::OpenStream(&out);
  Random::Seed(seed);
  {
    World world;
    world.scenes().Register(1, "dice", [](World& w) { w.CreateObject("dice").AddComponent<Dice>(); });
    world.LoadSceneNow(1);
    // Each time is worked out from the frame number, so rounding does not pile up over the 300
    // frames.
    for (int f = 1; f <= 300; ++f)
      world.AdvanceTo(f / 60.0);
  }
  trace::Close();
  return out.str();
}

TEST(Determinism, SameSeedSameTraceOtherSeedOtherTrace) {
  const std::string a = TraceOfRun(7), b = TraceOfRun(7), c = TraceOfRun(8);
  // About 75 rolls are expected; without this check two empty traces would pass as equal.
  EXPECT_GT(std::count(a.begin(), a.end(), '\n'), 20);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(Determinism, RangesStayInsideTheirBounds) {
  Random::Seed(3);
  bool sawMin = false, sawMax = false;
  // Each of the 360 values should come up about 55 times, so missing either end by chance is
  // practically impossible.
  for (int i = 0; i < 20000; ++i) {
    const int n = Random::Range(0, 360);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 360);
    sawMin |= n == 0;
    sawMax |= n == 359;
    const float f = Random::Range(-8.0f, 8.0f);
    ASSERT_GE(f, -8.0f);
    ASSERT_LE(f, 8.0f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(Random::Range(5, 5), 5);  // an empty range gives its start
}

}  // namespace
}  // namespace tt
