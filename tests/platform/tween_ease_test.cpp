/*
 * Checks Evaluate for the named easing curves: exact ends and clamping, worked-out values at
 * sample points, the relations between the in, out and in-out curve of a family, and a fine sweep
 * for order and range. The configured default is state that outlasts a single test, so the test
 * that changes it uses a fixture that puts it back.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tt::tween {
namespace {

// Ease::Default is left out, since its shape depends on SetDefaultEase. A new curve is covered by
// the end, order and range checks only once it is listed here.
const std::vector<Ease> kNamed = {Ease::Linear,   Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                                  Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                                  Ease::OutCubic, Ease::InOutCubic, Ease::InCirc,    Ease::OutCirc,
                                  Ease::InOutCirc};

struct InOutFamily {
  Ease in, out, in_out;
};
const std::vector<InOutFamily> kFamilies = {{Ease::InSine, Ease::OutSine, Ease::InOutSine},
                                            {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
                                            {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
                                            {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc}};

TEST(Ease, EveryNamedCurveRunsFromExactlyZeroToExactlyOneAndClampsItsInput) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Ease ease : kNamed) {
    SCOPED_TRACE(static_cast<int>(ease));
    // Compared exactly on purpose: an end value of 0.9999999 would pass the 1e-6 tolerance used
    // further down, but not here.
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    // NaN is neither below 0 nor above 1, so a clamp built from those two tests alone would let it
    // through.
    EXPECT_EQ(Evaluate(ease, nan), 0.0f);
  }
}

TEST(Ease, NamedCurvesAtSamplePoints) {
  // Reference values worked out by hand from each curve's closed form.
  struct Case {
    Ease ease;
    float t, expected;
  };
  // The quad rows follow the same way: out at 0.2 is 1 - 0.8 * 0.8 = 0.36, and in-out at 0.75 is 1
  // - 2 * 0.25 * 0.25 = 0.875.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.29289322f},      // 1 - cos(pi/4)
      {Ease::OutSine, 0.5f, 0.70710678f},     // sin(pi/4)
      {Ease::InOutSine, 0.25f, 0.14644661f},  // (1 - cos(pi/4)) / 2
      {Ease::InOutSine, 0.75f, 0.85355339f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InQuad, 0.2f, 0.04f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.2f, 0.36f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InCirc, 0.5f, 0.13397460f},      // 1 - sqrt(3/4)
      {Ease::OutCirc, 0.5f, 0.86602540f},     // sqrt(3/4)
      {Ease::InOutCirc, 0.25f, 0.06698730f},  // (1 - sqrt(3/4)) / 2
      {Ease::InOutCirc, 0.75f, 0.93301270f},  // (sqrt(3/4) + 1) / 2
      {Ease::InOutCirc, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f);
  }
}

TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
  for (const InOutFamily& family : kFamilies) {
    SCOPED_TRACE(static_cast<int>(family.in));
    for (int i = 0; i <= 20; ++i) {
      const float t = i / 20.0f;
      // The tolerance is needed because 1 - t is itself rounded in float.
      EXPECT_NEAR(Evaluate(family.out, t), 1 - Evaluate(family.in, 1 - t), 1e-6f) << "t " << t;
      EXPECT_NEAR(Evaluate(family.in_out, t) + Evaluate(family.in_out, 1 - t), 1.0f, 1e-6f) << "t " << t;
      // The first half of an in-out curve is the in curve squeezed into half the time.
      if (t <= 0.5f) {
        EXPECT_NEAR(Evaluate(family.in_out, t), Evaluate(family.in, 2 * t) / 2, 1e-6f) << "t " << t;
      }
    }
  }
}

TEST(Ease, CurvesNeverGoBackwardsOrLeaveTheUnitRange) {
  for (Ease ease : kNamed) {
    SCOPED_TRACE(static_cast<int>(ease));
    float previous = 0;
    for (int i = 0; i <= 1000; ++i) {
      const float value = Evaluate(ease, i / 1000.0f);
      // No tolerance here. As previous starts at 0, this also keeps every value from going
      // negative.
      ASSERT_GE(value, previous) << "step " << i;
      ASSERT_LE(value, 1.0f) << "step " << i;
      previous = value;
    }
  }
}

class DefaultEaseTest : public testing::Test {
 protected:
  // Runs after a failed check too, so a default set by one test does not leak into the next.
  void TearDown() override { SetDefaultEase(Ease::Default); }
};

TEST_F(DefaultEaseTest, DefaultIsOutQuadUntilConfigured) {
  EXPECT_EQ(DefaultEase(), Ease::OutQuad);
  EXPECT_FLOAT_EQ(Evaluate(Ease::Default, 0.5f), 0.75f);

  SetDefaultEase(Ease::InCubic);
  EXPECT_EQ(DefaultEase(), Ease::InCubic);
  EXPECT_FLOAT_EQ(Evaluate(Ease::Default, 0.5f), 0.125f);

  // Setting Default takes the configured curve away again; it does not become a default that
  // refers to itself.
  SetDefaultEase(Ease::Default);
  EXPECT_EQ(DefaultEase(), Ease::OutQuad);
}

}  // namespace
}  // namespace tt::tween
