// Early sleep: a body standing still on static ground alone is at exact rest sooner than Box2D's own
// half second; one that leans on a moving body is left to Box2D.
#include <gtest/gtest.h>

#include "support/physics_test_world.h"

namespace tt {
namespace {

// Steps until the body reads as at rest, or gives up; returns the seconds taken.
double SecondsUntilAtRest(testing::PhysicsTestWorld& w, Rigidbody2D& body, double limit = 5) {
  for (int i = 0; i < static_cast<int>(limit / testing::PhysicsTestWorld::kStep); ++i) {
    w.Step();
    if (body.IsAtRest() && body.IsSleeping()) return (i + 1) * testing::PhysicsTestWorld::kStep;
  }
  return limit;
}

TEST(PhysicsSettle, ABodyOnStaticGroundSettlesSoonerWhenAsked) {
  double taken[2] = {0, 0};
  for (int early = 0; early < 2; ++early) {
    testing::PhysicsTestWorld w;
    w.Ground();
    Rigidbody2D& body = *w.DynamicBox("box", {0, 0.6f}).GetComponent<Rigidbody2D>();
    if (early) body.SetSettleSeconds(0.1f);
    taken[early] = SecondsUntilAtRest(w, body);
    EXPECT_EQ(body.velocity(), Vec2{}) << "exactly zero once asleep";
    EXPECT_NEAR(body.position().y, 0.5f, 0.02f) << "settled where it landed";
  }
  EXPECT_LT(taken[1], 5);
  EXPECT_LE(taken[1] + 0.3, taken[0]) << "early " << taken[1] << " s, Box2D's own " << taken[0] << " s";
}

TEST(PhysicsSettle, ABodyLeaningOnAMovingBodyIsNotPutToSleepEarly) {
  testing::PhysicsTestWorld w;
  w.Ground();
  w.DynamicBox("bottom", {0, 0.5f});
  Rigidbody2D& top = *w.DynamicBox("top", {0, 1.5f}).GetComponent<Rigidbody2D>();
  top.SetSettleSeconds(0.02f);
  // Two steps is enough for an early sleep on static ground; on another body it must not happen.
  w.Step(5);
  EXPECT_FALSE(top.IsSleeping());
}

}  // namespace
}  // namespace tt
