// What a physics step looks at besides the bodies: a standing tower (welds all holding, pieces hearing no
// stays) costs no walk over its colliders, welds or touching pairs, and each kind of change is looked at
// on the step after it, and then no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/fixed_joint_2d.h"
#include "support/physics_test_world.h"

namespace tt {
namespace {

using testing::ContactJournal;
using testing::PhysicsTestWorld;

constexpr int kColumns = 4, kHeight = 4;

// Columns of boxes standing apart on the ground, each box welded to the one below it, a column one weld
// group; and beside them one box that hears its stays on the ground.
struct Wall {
  explicit Wall(PhysicsTestWorld& p) {
    p.Ground();
    for (int c = 0; c < kColumns; ++c) {
      GameObject* below = nullptr;
      for (int h = 0; h < kHeight; ++h) {
        GameObject& box = p.DynamicBox("box " + std::to_string(c) + "," + std::to_string(h),
                                       {-6.0f + 2.0f * static_cast<float>(c), 0.5f + static_cast<float>(h)});
        box.GetComponent<Rigidbody2D>()->SetWeldGroup(c + 1);
        auto& weld = box.AddComponent<FixedJoint2D>();
        if (below) {
          weld.Connect(*below->GetComponent<Rigidbody2D>());
          weld.SetEnabled(true);
        }
        boxes.push_back(&box);
        below = &box;
      }
    }
    // One weld that could let go, far stronger than what it carries.
    boxes[1]->GetComponent<FixedJoint2D>()->SetBreakTorque(1000);
    listener = &p.DynamicBox("listener", {5, 0.5f});
    listener->AddComponent<ContactJournal>(journal);
    p.Step(50);
  }
  std::vector<GameObject*> boxes;
  GameObject* listener = nullptr;
  std::vector<std::string> journal;
};

std::size_t Count(const std::vector<std::string>& journal, const std::string& line) {
  return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), line));
}

TEST(PhysicsStepWork, AStandingTowerCostsNoWalkOverItsCollidersWeldsOrTouchingPairs) {
  PhysicsTestWorld p;
  Wall wall(p);
  for (const GameObject* box : wall.boxes) {
    if (box->name().back() == '0') continue;  // a column's lowest box stands on the ground, unwelded
    ASSERT_TRUE(box->GetComponent<FixedJoint2D>()->IsHolding()) << box->name();
  }
  ASSERT_GE(p.physics.TouchingPairCount(), std::size_t{kColumns + 1}) << "each column and the listener on the ground";
  for (int step = 0; step < 5; ++step) {
    wall.journal.clear();
    p.Step();
    const PhysicsSystem::StepLooks& looks = p.physics.lastStepLooks();
    EXPECT_EQ(looks.colliders, 0u);
    EXPECT_EQ(looks.waitingJoints, 0u);
    EXPECT_EQ(looks.breakableJoints, 1u) << "only the weld that can let go";
    EXPECT_EQ(looks.stayPairs, 1u) << "only the pair that someone hears";
    EXPECT_EQ(wall.journal, (std::vector<std::string>{"listener stay ground"}));
  }
}

TEST(PhysicsStepWork, EachChangeIsLookedAtOnTheNextStepAndThenNoMore) {
  PhysicsTestWorld p;
  Wall wall(p);
  const std::size_t colliders = wall.boxes.size() + 2;  // and the ground and the listener
  const std::size_t joints = wall.boxes.size() + 1;  // and the one switched on below

  // A layer change refilters the colliders once.
  wall.boxes[5]->SetLayer(3);
  p.Step();
  EXPECT_EQ(p.physics.lastStepLooks().colliders, colliders);
  p.Step();
  EXPECT_EQ(p.physics.lastStepLooks().colliders, 0u);

  // A weld switched on before the body it holds to exists is tried on every step until it holds.
  GameObject& late = p.world.CreateObject("late");
  late.SetActive(false);
  late.transform().localPosition = {5, 1.5f};
  auto& lateBody = late.AddComponent<Rigidbody2D>();
  late.AddComponent<BoxCollider2D>(Vec2{1, 1});
  auto& weld = wall.listener->AddComponent<FixedJoint2D>();
  weld.Connect(lateBody);
  weld.SetEnabled(true);
  for (int step = 0; step < 3; ++step) {
    p.Step();
    EXPECT_FALSE(weld.IsHolding());
    EXPECT_EQ(p.physics.lastStepLooks().waitingJoints, joints) << "step " << step;
  }
  late.SetActive(true);
  p.Step();
  EXPECT_TRUE(weld.IsHolding()) << "it fastens on the first step after the body is there";
  p.Step();
  EXPECT_EQ(p.physics.lastStepLooks().waitingJoints, 0u);

  // A component that hears stays, added to a piece on the ground, brings that pair into the look.
  GameObject& foot = *wall.boxes[kHeight];  // the second column's lowest box
  foot.AddComponent<ContactJournal>(wall.journal);
  wall.journal.clear();
  p.Step(2);
  EXPECT_EQ(p.physics.lastStepLooks().stayPairs, 2u);
  EXPECT_GE(Count(wall.journal, foot.name() + " stay ground"), 1u);
}

}  // namespace
}  // namespace tt
