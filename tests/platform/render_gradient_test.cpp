// The colour gradient that the aim line reads by its length.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/color_gradient.h"

namespace tt {
namespace {

const Color kCalm = Color::FromBytes(150, 206, 180);
const Color kWarm = Color::FromBytes(255, 204, 92);
const Color kHot = Color::FromBytes(255, 111, 105);

void ExpectColor(Color got, Color want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-5) << what;
  EXPECT_NEAR(got.g, want.g, 1e-5) << what;
  EXPECT_NEAR(got.b, want.b, 1e-5) << what;
  EXPECT_NEAR(got.a, want.a, 1e-5) << what;
}

TEST(ColorGradient, EvaluatesBetweenKeysAndClampsOutsideTheRange) {
  // Given out of order on purpose: the gradient sorts its keys.
  const ColorGradient g({{1.0f, kHot}, {0.0f, kCalm}, {0.5f, kWarm}});
  struct Case {
    float t;
    Color want;
  };
  const Case cases[] = {
      {0.0f, kCalm},  {0.25f, Color::Lerp(kCalm, kWarm, 0.5f)},
      {0.5f, kWarm},  {0.875f, Color::Lerp(kWarm, kHot, 0.75f)},
      {1.0f, kHot},   {1.7f, kHot},  // a line longer than the full length keeps the last colour
      {-0.3f, kCalm}, {std::numeric_limits<float>::quiet_NaN(), kCalm},
  };
  for (const Case& c : cases)
    ExpectColor(g.Evaluate(c.t), c.want, "t=" + std::to_string(c.t));
}

TEST(ColorGradient, KeysInsideTheRangeHoldTheirColourToTheEnds) {
  const ColorGradient g({{0.2f, kCalm}, {0.6f, kHot}});
  ExpectColor(g.Evaluate(0.1f), kCalm, "before the first key");
  ExpectColor(g.Evaluate(0.4f), Color::Lerp(kCalm, kHot, 0.5f), "between");
  ExpectColor(g.Evaluate(0.9f), kHot, "after the last key");
}

TEST(ColorGradient, DegenerateGradients) {
  ExpectColor(ColorGradient().Evaluate(0.3f), Color{1, 1, 1, 1}, "no keys is white");
  ExpectColor(ColorGradient({{0.5f, kWarm}}).Evaluate(0.9f), kWarm, "one key everywhere");
  // Two keys at one time make a hard step; alpha blends like the other channels.
  const ColorGradient step({{0.0f, Color{0, 0, 0, 0}}, {0.5f, kCalm}, {0.5f, kHot}, {1.0f, kHot}});
  ExpectColor(step.Evaluate(0.25f), Color::Lerp(Color{0, 0, 0, 0}, kCalm, 0.5f), "alpha blends");
  ExpectColor(step.Evaluate(0.51f), kHot, "after the step");
}

}  // namespace
}  // namespace tt
