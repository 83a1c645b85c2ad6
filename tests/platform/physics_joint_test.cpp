// The fixed joint: off until switched on and connected, then the pair keeps its relative place and angle
// through a fall and a tumble; it lets go when either body goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/fixed_joint_2d.h"
#include "support/physics_test_world.h"

namespace tt {
namespace {

using testing::PhysicsTestWorld;

struct RelativePose {
  Vec2 offset;  // b's position in a's frame
  float angle;  // b's rotation minus a's, degrees
};

RelativePose PoseOf(const GameObject& a, const GameObject& b) {
  const Vec3 d = b.transform().position() - a.transform().position();
  const float r = -a.transform().rotation() * kDegToRad;
  return {{d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)},
          std::remainder(b.transform().rotation() - a.transform().rotation(), 360.0f)};
}

enum class JointSetup { ConnectThenEnable, EnableThenConnect, ConnectedButOff, EnabledButUnconnected };

struct Pair {
  GameObject* a;
  GameObject* b;
  FixedJoint2D* joint;
};

// Two boxes side by side, a little apart and at an angle; a spins and is pushed sideways.
Pair MakePair(PhysicsTestWorld& p, JointSetup setup) {
  GameObject& a = p.DynamicBox("a", {0, 6});
  GameObject& b = p.DynamicBox("b", {1.3f, 6.4f}, {0.8f, 0.6f});
  b.transform().localRotation = 25;
  auto& joint = a.AddComponent<FixedJoint2D>();
  auto& other = *b.GetComponent<Rigidbody2D>();
  switch (setup) {
    case JointSetup::ConnectThenEnable:
      joint.Connect(other);
      joint.SetEnabled(true);
      break;
    case JointSetup::EnableThenConnect:
      joint.SetEnabled(true);
      joint.Connect(other);
      break;
    case JointSetup::ConnectedButOff:
      joint.Connect(other);
      break;
    case JointSetup::EnabledButUnconnected:
      joint.SetEnabled(true);
      break;
  }
  // Both set turning as one rigid piece (b's velocity is a's plus the spin about a), so a held pair has
  // nothing to correct at first, while a free pair comes apart at once.
  const float spin = 360;
  const Vec3 r = b.transform().position() - a.transform().position();
  const Vec2 va{1, 3};
  const float w = spin * kDegToRad;
  a.GetComponent<Rigidbody2D>()->SetVelocity(va);
  b.GetComponent<Rigidbody2D>()->SetVelocity({va.x - w * r.y, va.y + w * r.x});
  a.GetComponent<Rigidbody2D>()->SetAngularVelocity(spin);
  b.GetComponent<Rigidbody2D>()->SetAngularVelocity(spin);
  return {&a, &b, &joint};
}

TEST(PhysicsJoint, HoldsRelativePlaceAndAngleThroughAFallAndATumbleOnlyWhenOnAndConnected) {
  struct Case {
    JointSetup setup;
    bool holds;
  };
  const Case cases[] = {
      {JointSetup::ConnectThenEnable, true},
      {JointSetup::EnableThenConnect, true},
      {JointSetup::ConnectedButOff, false},
      {JointSetup::EnabledButUnconnected, false},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    p.Ground();
    Pair pair = MakePair(p, c.setup);
    EXPECT_EQ(pair.joint->IsHolding(), c.holds);
    const RelativePose start = PoseOf(*pair.a, *pair.b);
    auto offsetError = [&] { return (PoseOf(*pair.a, *pair.b).offset - start.offset).Magnitude(); };
    auto angleError = [&] { return std::abs(PoseOf(*pair.a, *pair.b).angle - start.angle); };
    // Box2D's weld flexes for a few steps on a hard landing and springs back; in the air and once down it
    // must be exact.
    float worstOffsetInAir = 0, worstAngleInAir = 0, turned = 0;
    for (int step = 0; step < 200; ++step) {
      const float rotationBefore = pair.a->transform().rotation();
      p.Step();
      turned += std::abs(pair.a->transform().rotation() - rotationBefore);
      if (p.physics.TouchingPairCount() == 0) {
        worstOffsetInAir = std::max(worstOffsetInAir, offsetError());
        worstAngleInAir = std::max(worstAngleInAir, angleError());
      }
    }
    const std::string what = "setup " + std::to_string(static_cast<int>(c.setup));
    if (c.holds) {
      EXPECT_LT(worstOffsetInAir, 0.01f) << what;
      EXPECT_LT(worstAngleInAir, 0.5f) << what;
      EXPECT_LT(offsetError(), 0.01f) << what;
      EXPECT_LT(angleError(), 0.5f) << what;
      // The pair did tumble and land.
      EXPECT_GT(turned, 180) << what;
      EXPECT_LT(pair.a->transform().position().y, 2) << what;
    } else {
      EXPECT_GT(worstOffsetInAir, 0.5f) << what;
    }
  }
}

TEST(PhysicsJoint, LetsGoWhenEitherBodyGoes) {
  struct Case {
    const char* what;
    bool destroyOwn;
  };
  for (const Case c : {Case{"own body destroyed", true}, Case{"connected body destroyed", false}}) {
    PhysicsTestWorld p;
    p.Ground();
    Pair pair = MakePair(p, JointSetup::ConnectThenEnable);
    p.Step(10);
    ASSERT_TRUE(pair.joint->IsHolding());
    GameObject& survivor = c.destroyOwn ? *pair.b : *pair.a;
    p.world.Destroy(c.destroyOwn ? *pair.a : *pair.b);
    p.Step();
    EXPECT_EQ(p.physics.BodyCount(), 2) << c.what;  // the ground and the survivor
    EXPECT_EQ(p.physics.JointCount(), 0) << c.what;
    if (!c.destroyOwn) {
      EXPECT_FALSE(pair.joint->IsHolding()) << c.what;
      EXPECT_EQ(pair.joint->connectedBody(), nullptr) << c.what;
    }
    p.Step(100);  // the survivor falls and lands on its own
    EXPECT_LT(survivor.transform().position().y, 1.5f) << c.what;
  }
}

TEST(PhysicsJoint, SwitchingOffOrRemovingTheJointLetsGo) {
  struct Case {
    const char* what;
    bool remove;
  };
  for (const Case c : {Case{"switched off", false}, Case{"removed", true}}) {
    PhysicsTestWorld p;
    p.physics.SetGravity({0, 0});
    Pair pair = MakePair(p, JointSetup::ConnectThenEnable);
    p.Step(5);
    if (c.remove) {
      p.world.RemoveComponent(*pair.joint);
    } else {
      pair.joint->SetEnabled(false);
    }
    p.Step();
    EXPECT_EQ(p.physics.JointCount(), 0) << c.what;
    const RelativePose before = PoseOf(*pair.a, *pair.b);
    p.Step(30);
    EXPECT_GT((PoseOf(*pair.a, *pair.b).offset - before.offset).Magnitude(), 0.3f) << c.what;
  }
}

// A column of boxes on the ground, each welded to the one below as a tower is: the owner of each weld
// is the upper box. All of one weld group, so only the welds hold it together.
struct Column {
  std::vector<GameObject*> boxes;  // bottom first
};

Column MakeColumn(PhysicsTestWorld& p, int count, float frequencyHz, float dampingRatio, float leanDegrees = 0) {
  p.physics.SetIterations(100, 30);  // as stiff a solver as the game's, so what bends is the spring
  p.Ground();
  Column column;
  const int group = p.physics.NewWeldGroup();
  const float lean = leanDegrees * kDegToRad;
  for (int i = 0; i < count; ++i) {
    const float up = 0.5f + static_cast<float>(i);
    GameObject& box = p.DynamicBox("box " + std::to_string(i), {up * std::sin(lean), up * std::cos(lean)}, {0.6f, 1});
    box.transform().localRotation = -leanDegrees;
    box.GetComponent<Rigidbody2D>()->SetWeldGroup(group);
    if (i > 0) {
      auto& weld = box.AddComponent<FixedJoint2D>();
      weld.frequencyHz = frequencyHz;
      weld.dampingRatio = dampingRatio;
      weld.Connect(*column.boxes.back()->GetComponent<Rigidbody2D>());
      weld.SetEnabled(true);
    }
    column.boxes.push_back(&box);
  }
  return column;
}

// How far the top has turned against the bottom box, degrees: zero however the column rocks as a whole.
float BendOf(const Column& c) {
  return std::abs(PoseOf(*c.boxes.front(), *c.boxes.back()).angle);
}

TEST(PhysicsJoint, ASprungWeldBendsUnderAShoveAndComesBackUprightWhileAStiffOneDoesNot) {
  // Springs set while the welds already hold take effect from the next step, both ways.
  struct Case {
    const char* name;
    float frequencyHz;
    float minBend, maxBend;  // the most the top turned against the bottom within the first second
    float laterHz;           // the springs' frequency set while the welds hold, or -1 to leave them
  };
  const Case cases[] = {
      {"stiff", 0, 0, 0.2f, -1},
      {"sprung 3 Hz", 3, 0.8f, 30, -1},
      {"stiff, made a spring once it holds", 0, 0.8f, 30, 3},
      {"sprung, made stiff again once it holds", 3, 0, 0.2f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsTestWorld p;
    Column column = MakeColumn(p, 5, c.frequencyHz, 1);
    p.Step(25);  // settled on the ground
    if (c.laterHz >= 0)
      for (std::size_t i = 1; i < column.boxes.size(); ++i)
        column.boxes[i]->GetComponent<FixedJoint2D>()->SetSpring(c.laterHz, 1);
    column.boxes.back()->GetComponent<Rigidbody2D>()->AddImpulse({1.2f, 0});
    float most = 0;
    for (int i = 0; i < 50; ++i) {
      p.Step();
      most = std::max(most, BendOf(column));
    }
    EXPECT_GE(most, c.minBend);
    EXPECT_LE(most, c.maxBend);
    p.Step(100);  // two seconds more: a damped spring has long come back
    EXPECT_LT(BendOf(column), 0.5f);
    EXPECT_GT(column.boxes.back()->transform().position().y, 4) << "the column stands";
  }
}

TEST(PhysicsJoint, ATallSprungColumnCarriesItsOwnWeightAtEveryWeld) {
  // Each spring is as stiff as the load above it asks: a column leaning a little stays as it was built
  // and does not fold under the weight on its lowest welds (a spring sized for two boxes alone would
  // let it bend over at the bottom).
  PhysicsTestWorld p;
  Column column = MakeColumn(p, 10, 3, 1, 3);
  const RelativePose built = PoseOf(*column.boxes.front(), *column.boxes.back());
  p.Step(150);
  const RelativePose now = PoseOf(*column.boxes.front(), *column.boxes.back());
  EXPECT_NEAR(now.angle, built.angle, 3);
  EXPECT_NEAR(now.offset.x, built.offset.x, 0.3f);
  EXPECT_NEAR(now.offset.y, built.offset.y, 0.1f);
}

// A weight held out sideways from a post: a small holder sits on the post, welded to it, and the weight
// is welded stiffly to the holder one metre out, so the holder's weld carries the weight's 9.81 N m
// (the holder's own weight pulls at the weld's anchor, its centre). Below its breaking torque the weld
// holds as long as it is asked to; past it the weld lets go after the step (switched off, so it does
// not fasten again) and both drop. The breaking torque may be given while the scene is still being
// built, before the weld has met the physics.
TEST(PhysicsJoint, AWeldLetsGoOnceItsTorquePassesItsBreakingTorqueAndNotBefore) {
  struct Case {
    const char* name;
    float breakTorque;  // against the load's 9.81 N m
    bool holds;
    bool givenWhileBuilding;
  };
  const Case cases[] = {
      {"never breaks", 0, true, false},
      {"stronger than the load", 15, true, false},
      {"weaker than the load", 5, false, false},
      {"weaker than the load, given while building", 5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsTestWorld p;
    p.physics.SetIterations(100, 30);
    GameObject* weightMade = nullptr;
    FixedJoint2D* armMade = nullptr;
    FixedJoint2D* weldMade = nullptr;
    auto build = [&] {
      GameObject& post = p.world.CreateObject("post");
      post.transform().localPosition = {0, 5};
      auto& postBody = post.AddComponent<Rigidbody2D>(BodyType::Static);
      post.AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f});
      GameObject& holder = p.DynamicBox("holder", {0, 5}, {0.2f, 0.2f});
      GameObject& weight = p.DynamicBox("weight", {1, 5}, {0.2f, 0.2f});  // one metre out
      holder.GetComponent<Rigidbody2D>()->SetMass(1);  // as heavy as what it holds, as tower pieces are
      weight.GetComponent<Rigidbody2D>()->SetMass(1);
      auto& arm = weight.AddComponent<FixedJoint2D>();
      arm.Connect(*holder.GetComponent<Rigidbody2D>());
      arm.SetEnabled(true);
      auto& weld = holder.AddComponent<FixedJoint2D>();
      weld.SetBreakTorque(c.breakTorque);
      weld.Connect(postBody);
      weld.SetEnabled(true);
      weightMade = &weight;
      armMade = &arm;
      weldMade = &weld;
    };
    if (c.givenWhileBuilding) {
      p.world.Build([&](World&) { build(); });
    } else {
      build();
    }
    GameObject& weight = *weightMade;
    FixedJoint2D& arm = *armMade;
    FixedJoint2D& weld = *weldMade;
    EXPECT_TRUE(weld.IsHolding()) << "fastened once built";
    p.Step(100);
    EXPECT_EQ(weld.IsHolding(), c.holds);
    EXPECT_EQ(weld.enabled(), c.holds);
    EXPECT_TRUE(arm.IsHolding()) << "an unbreakable weld never lets go";
    if (c.holds) {
      EXPECT_NEAR(weight.transform().position().y, 5, 0.05f);
    } else {
      EXPECT_LT(weight.transform().position().y, 0) << "let go, it falls";
    }
  }
}

}  // namespace
}  // namespace tt
