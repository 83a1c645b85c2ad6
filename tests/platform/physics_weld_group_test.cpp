// Weld groups: bodies of one group never collide with each other, bodies of two groups (or none) do, a
// layer blind to groups lets grouped bodies pass and still holds single ones, and a group that keeps
// still falls asleep together with the groups it touches.
#include <gtest/gtest.h>

#include "platform/physics/fixed_joint_2d.h"
#include "support/physics_test_world.h"

namespace tt {
namespace {

using testing::PhysicsTestWorld;

TEST(PhysicsWeldGroups, OneGroupPassesThroughItselfAndTwoGroupsCollide) {
  struct Case {
    const char* name;
    int lowerGroup, upperGroup;
    bool upperRests;  // on the lower box, rather than falling through it to the ground
  };
  const Case cases[] = {
      {"one group", 3, 3, false},
      {"two groups", 3, 4, true},
      {"a group and a single body", 3, 0, true},
      {"two single bodies", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsTestWorld p;
    p.Ground();
    GameObject& lower = p.DynamicBox("lower", {0, 0.5f});
    GameObject& upper = p.DynamicBox("upper", {0, 1.6f});
    lower.GetComponent<Rigidbody2D>()->SetWeldGroup(c.lowerGroup);
    upper.GetComponent<Rigidbody2D>()->SetWeldGroup(c.upperGroup);
    p.Step(100);
    const float upperY = upper.transform().position().y;
    EXPECT_NEAR(upperY, c.upperRests ? 1.5f : 0.5f, 0.05f);
  }
}

TEST(PhysicsWeldGroups, JoiningAGroupEndsTheTouchAtOnce) {
  PhysicsTestWorld p;
  p.Ground();
  GameObject& lower = p.DynamicBox("lower", {0, 0.5f});
  GameObject& upper = p.DynamicBox("upper", {0, 1.5f});
  p.Step(30);
  ASSERT_EQ(p.physics.TouchingPairCount(), 2u);  // ground-lower, lower-upper
  const int group = p.physics.NewWeldGroup();
  lower.GetComponent<Rigidbody2D>()->SetWeldGroup(group);
  upper.GetComponent<Rigidbody2D>()->SetWeldGroup(group);
  p.Step();
  EXPECT_EQ(p.physics.TouchingPairCount(), 1u);
  EXPECT_NE(p.physics.NewWeldGroup(), group);
}

TEST(PhysicsWeldGroups, ALayerBlindToGroupsHoldsSingleBodiesOnly) {
  constexpr int kTray = 10;
  for (const bool grouped : {false, true}) {
    SCOPED_TRACE(grouped ? "a grouped body falls through" : "a single body rests");
    PhysicsTestWorld p;
    p.physics.SetLayerIgnoresWeldGroups(kTray, true);
    p.Ground();
    GameObject& tray = p.StaticBox("tray", {0, 2}, {4, 0.2f});
    tray.SetLayer(kTray);
    GameObject& box = p.DynamicBox("box", {0, 3});
    if (grouped) box.GetComponent<Rigidbody2D>()->SetWeldGroup(p.physics.NewWeldGroup());
    p.Step(100);
    EXPECT_NEAR(box.transform().position().y, grouped ? 0.5f : 2.6f, 0.05f);
  }
}

// A welded column standing still. Box2D alone waits half a second of low speeds before it lets an
// island sleep; the group's own rule puts it to sleep once its bodies have kept their places for the
// group's settle time (a welded group's velocities never quite fall below Box2D's tolerances).
TEST(PhysicsWeldGroups, AGroupThatKeepsStillSleepsTogetherAndATouchWakesIt) {
  for (const float settle : {0.0f, 0.1f}) {
    SCOPED_TRACE(settle > 0 ? "with the group's rule" : "Box2D's rule alone");
    PhysicsTestWorld p;
    p.physics.SetWeldGroupSettleSeconds(settle);
    p.Ground();
    const int group = p.physics.NewWeldGroup();
    std::vector<Rigidbody2D*> column;
    for (int i = 0; i < 4; ++i) {
      GameObject& box = p.DynamicBox("box", {0, 0.5f + static_cast<float>(i)});
      column.push_back(box.GetComponent<Rigidbody2D>());
      column.back()->SetWeldGroup(group);
      if (i == 0) continue;
      auto& weld = box.AddComponent<FixedJoint2D>();
      weld.Connect(*column[static_cast<std::size_t>(i) - 1]);
      weld.SetEnabled(true);
    }
    p.Step(15);  // 0.3 s
    for (const Rigidbody2D* body : column)
      EXPECT_EQ(body->IsSleeping(), settle > 0);
    p.Step(50);
    for (const Rigidbody2D* body : column)
      EXPECT_TRUE(body->IsSleeping()) << "a column that stands still sleeps either way in the end";
    GameObject& thrown = p.DynamicBox("thrown", {-3, 3.5f}, {0.5f, 0.5f});
    thrown.GetComponent<Rigidbody2D>()->SetVelocity({12, 0});
    bool woke = false;
    for (int i = 0; i < 40 && !woke; ++i) {
      p.Step();
      woke = !column.back()->IsSleeping();
    }
    EXPECT_TRUE(woke) << "a hit makes the tower sway again";
  }
}

// Groups that lean on each other and come to rest at different times: two welded columns side by side
// and a lone piece beside them, landing one after another. Box2D wakes a sleeping body that an awake one
// touches, so a group that fell asleep on its own was woken by its neighbour, counted its stillness
// afresh and woke the neighbour in turn, and the row never slept.
TEST(PhysicsWeldGroups, GroupsThatTouchSleepTogetherAndAHitWakesThem) {
  PhysicsTestWorld p;
  p.physics.SetWeldGroupSettleSeconds(0.5f);  // the game's
  p.Ground();
  std::vector<Rigidbody2D*> bodies;
  const auto column = [&](float x, float drop, int height) {
    const int group = p.physics.NewWeldGroup();
    Rigidbody2D* below = nullptr;
    for (int i = 0; i < height; ++i) {
      GameObject& box = p.DynamicBox("box", {x, 0.5f + drop + static_cast<float>(i)});
      Rigidbody2D* body = box.GetComponent<Rigidbody2D>();
      body->SetWeldGroup(group);
      if (below) {
        auto& weld = box.AddComponent<FixedJoint2D>();
        weld.Connect(*below);
        weld.SetEnabled(true);
      }
      bodies.push_back(body);
      below = body;
    }
  };
  column(0, 0, 4);
  column(1, 0.3f, 3);
  column(2, 1.2f, 1);
  const auto allAsleep = [&] {
    for (const Rigidbody2D* body : bodies)
      if (!body->IsSleeping()) return false;
    return true;
  };
  int asleepAt = -1;
  for (int i = 0; i < 150 && asleepAt < 0; ++i) {  // 3 s
    p.Step();
    if (allAsleep()) asleepAt = i;
  }
  ASSERT_GE(asleepAt, 0) << "the row of groups never slept all at once";
  p.Step(50);
  EXPECT_TRUE(allAsleep()) << "and stays asleep while nothing touches it";

  GameObject& thrown = p.DynamicBox("thrown", {-3, 3.5f}, {0.5f, 0.5f});
  thrown.GetComponent<Rigidbody2D>()->SetVelocity({12, 0});
  const Vec3 top = bodies[3]->gameObject().transform().position();
  bool woke = false;
  for (int i = 0; i < 40 && !woke; ++i) {
    p.Step();
    woke = !bodies[3]->IsSleeping();
  }
  ASSERT_TRUE(woke) << "a hit wakes the tower";
  p.Step(10);
  EXPECT_GT((bodies[3]->gameObject().transform().position() - top).Magnitude(), 0.01f) << "and it sways";
}

// Wakefulness passes along a whole row of groups, whichever end it starts from: a row of single-box
// groups side by side, its last box holding up an ungrouped box that never sleeps, stays awake to its
// first box, and the row sleeps once that box is gone.
TEST(PhysicsWeldGroups, ARowOfGroupsStaysAwakeWhileItsFarEndTouchesSomethingAwake) {
  constexpr int kRow = 8;
  PhysicsTestWorld p;
  p.physics.SetWeldGroupSettleSeconds(0.5f);
  p.Ground();
  std::vector<Rigidbody2D*> row;
  for (int i = 0; i < kRow; ++i) {
    Rigidbody2D* body = p.DynamicBox("box", {static_cast<float>(i), 0.5f}).GetComponent<Rigidbody2D>();
    body->SetWeldGroup(p.physics.NewWeldGroup());
    row.push_back(body);
  }
  GameObject& restless = p.DynamicBox("restless", {kRow - 1, 1.5f});
  restless.GetComponent<Rigidbody2D>()->SetSleepingAllowed(false);
  const auto sleeping = [&] {
    int n = 0;
    for (const Rigidbody2D* body : row)
      n += body->IsSleeping() ? 1 : 0;
    return n;
  };
  for (int i = 0; i < 150; ++i) {  // 3 s: every box has kept still for far longer than 0.5 s
    p.Step();
    ASSERT_EQ(sleeping(), 0) << "step " << i;
  }
  p.world.Destroy(restless);
  p.Step(50);
  EXPECT_EQ(sleeping(), kRow) << "the row sleeps once nothing awake touches it";
}

}  // namespace
}  // namespace tt
