// Rigid bodies and their objects: gravity, the place written back, teleports by code, impulses and
// torques, mass, scale, rest and sleep, deactivation.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include "platform/physics/polygon_collider_2d.h"
#include "platform/trace/trace.h"
#include "support/physics_test_world.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

using testing::PhysicsTestWorld;

// The size of the downward pull the expected values assume for a world whose gravity a test leaves
// alone. It is positive, so falls and fall speeds subtract it.
constexpr float kG = 9.81f;

TEST(PhysicsBody, FallsUnderGravityAndWritesXYAndRotationBackKeepingZ) {
  struct Case {
    float gravityScale;
  };
  for (const Case c : {Case{1}, Case{0.5f}, Case{0}}) {
    PhysicsTestWorld p;
    GameObject& box = p.DynamicBox("box", {1, 10});
    // The 2D body has no z, so the write-back after a step must leave this one as it is. The 30
    // degrees are also set before the first step and must reach the body when it is made, or the
    // rotation written back would differ.
    box.transform().localPosition.z = 3;
    box.transform().localRotation = 30;
    box.GetComponent<Rigidbody2D>()->SetGravityScale(c.gravityScale);
    const int n = 40;
    p.Step(n);
    // Box2D integrates velocity first, then position: after n steps the drop is g h^2 n (n + 1) / 2.
    const double h = PhysicsTestWorld::kStep;
    // At scale 1 with 50 steps a second, 40 steps give 9.81 x 0.0004 x 820, about 3.218, so the
    // box ends near y 6.782. The textbook g t^2 / 2 would give 3.139 and miss the tolerance.
    const double drop = c.gravityScale * kG * h * h * n * (n + 1) / 2;
    const Vec3 at = box.transform().position();
    EXPECT_NEAR(at.y, 10 - drop, 1e-3) << "gravity scale " << c.gravityScale;
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.z, 3);
    EXPECT_NEAR(box.transform().rotation(), 30, 1e-3);
    EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->velocity().y, -c.gravityScale * kG * h * n, 1e-3);
  }
}

TEST(PhysicsBody, EachBodyTypeMovesItsOwnWay) {
  struct Case {
    BodyType type;
    bool changedAfterCreation;
    Vec2 expected;  // after one second with a velocity of (2, 0)
  };
  // The same sum as in the gravity test, for 50 steps: 9.81 x 1275 x 0.0004, about 5.003 down.
  const float fall = -kG * 50 * 51 / 2 * PhysicsTestWorld::kStep * PhysicsTestWorld::kStep;
  const Case cases[] = {
      {BodyType::Dynamic, false, {2, fall}}, {BodyType::Kinematic, false, {2, 0}},
      {BodyType::Static, false, {0, 0}},     {BodyType::Kinematic, true, {2, 0}},
      {BodyType::Static, true, {0, 0}},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    GameObject& o = p.world.CreateObject("body");
    // The changed cases start out dynamic and switch before the first step, so they must end up
    // exactly like a body created with that type.
    auto& rb = o.AddComponent<Rigidbody2D>(c.changedAfterCreation ? BodyType::Dynamic : c.type);
    o.AddComponent<BoxCollider2D>();
    if (c.changedAfterCreation) rb.SetBodyType(c.type);
    // The velocity is set on static bodies too, which must stay where they are regardless.
    rb.SetVelocity({2, 0});
    p.Step(50);
    EXPECT_NEAR(o.transform().position().x, c.expected.x, 1e-3) << static_cast<int>(c.type);
    EXPECT_NEAR(o.transform().position().y, c.expected.y, 1e-3) << static_cast<int>(c.type);
  }
}

TEST(PhysicsBody, SpinIsWrittenBackInDegrees) {
  PhysicsTestWorld p;
  p.physics.SetGravity({0, 0});
  GameObject& box = p.DynamicBox("box", {0, 0});
  auto& rb = *box.GetComponent<Rigidbody2D>();
  // Any damping would slow the spin, and one second at 90 degrees per second would end short of 90
  // degrees.
  rb.SetAngularDamping(0);
  rb.SetAngularVelocity(90);
  p.Step(50);
  EXPECT_NEAR(box.transform().rotation(), 90, 1e-2);
  EXPECT_NEAR(rb.angularVelocity(), 90, 1e-3);
}

TEST(PhysicsBody, TransformSetByCodeTeleportsTheBodyAndKeepsItsVelocity) {
  PhysicsTestWorld p;
  GameObject& box = p.DynamicBox("box", {0, 50});
  p.Step(10);
  // Read before the teleport, so the last check can tell a kept velocity from one reset to zero:
  // after one more step it must differ by exactly one step of gravity.
  const float fallSpeed = box.GetComponent<Rigidbody2D>()->velocity().y;
  box.transform().SetPosition({5, 20, 0});
  box.transform().SetRotation(45);
  // The step first takes the new place over into the body and then moves it. Eleven steps of
  // falling give about 2.16 units per second, or 0.043 in this step, so y lands between 19.9 and
  // 20.
  p.Step();
  const Vec3 at = box.transform().position();
  EXPECT_FLOAT_EQ(at.x, 5);
  EXPECT_LT(at.y, 20);
  EXPECT_GT(at.y, 19.9f);
  EXPECT_NEAR(box.transform().rotation(), 45, 1e-3);
  EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->velocity().y, fallSpeed - kG * PhysicsTestWorld::kStep, 1e-3);
}

TEST(PhysicsBody, ImpulseChangesVelocityByImpulseOverMass) {
  struct Case {
    float density, setMass;  // setMass 0: the mass comes from the density
    Vec2 impulse;
    float expectedMass;
  };
  const Case cases[] = {
      {1, 0, {3, 0}, 1},
      {2.5f, 0, {0, 5}, 2.5f},
      {1, 4, {-2, 6}, 4},
      {1, 0.5f, {1, 1}, 0.5f},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    p.physics.SetGravity({0, 0});
    GameObject& box = p.DynamicBox("box", {0, 0});
    box.GetComponent<BoxCollider2D>()->SetDensity(c.density);
    auto& rb = *box.GetComponent<Rigidbody2D>();
    // The mass is set after the density, and a 0 must leave the density mass in force: 2.5 for a
    // unit square of density 2.5. An impulse of (0, 5) then gives a velocity of (0, 2), at once
    // and before any step.
    rb.SetMass(c.setMass);
    EXPECT_FLOAT_EQ(rb.mass(), c.expectedMass);
    rb.AddImpulse(c.impulse);
    EXPECT_NEAR(rb.velocity().x, c.impulse.x / c.expectedMass, 1e-5);
    EXPECT_NEAR(rb.velocity().y, c.impulse.y / c.expectedMass, 1e-5);
    p.Step(10);  // no force: the velocity stays
    EXPECT_NEAR(rb.velocity().x, c.impulse.x / c.expectedMass, 1e-5);
    EXPECT_NEAR(box.transform().position().x, 10 * PhysicsTestWorld::kStep * c.impulse.x / c.expectedMass,
                1e-4);
  }
}

// A set mass overrides the density mass without losing it; 0 is the value that lifts the override.
TEST(PhysicsBody, SetMassZeroReturnsToTheDensityMass) {
  PhysicsTestWorld p;
  GameObject& box = p.DynamicBox("box", {0, 0}, {2, 1});
  auto& rb = *box.GetComponent<Rigidbody2D>();
  rb.SetMass(7);
  EXPECT_FLOAT_EQ(rb.mass(), 7);
  rb.SetMass(0);
  EXPECT_FLOAT_EQ(rb.mass(), 2);  // 2 x 1 at density 1
}

TEST(PhysicsBody, TorqueActsOverOneStepAndPositiveTurnsCounterClockwise) {
  struct Case {
    float torque, mass;
  };
  for (const Case c : {Case{1, 2}, Case{-3, 1}, Case{0.5f, 0.25f}}) {
    PhysicsTestWorld p;
    p.physics.SetGravity({0, 0});
    GameObject& box = p.DynamicBox("box", {0, 0});
    auto& rb = *box.GetComponent<Rigidbody2D>();
    rb.SetAngularDamping(0);
    // Setting the mass must scale the inertia with it, or the expected spin below, which uses m /
    // 6, would not come out.
    rb.SetMass(c.mass);
    rb.AddTorque(c.torque);
    p.Step();
    // A unit square of mass m turns with inertia m / 6 about its centre.
    const float inertia = c.mass / 6;
    // For torque 1 and mass 2 the inertia is 1/3, so one step of 0.02 s adds 0.06 radians per
    // second, about 3.44 degrees per second.
    const float expected = c.torque / inertia * PhysicsTestWorld::kStep / kDegToRad;
    EXPECT_NEAR(rb.angularVelocity(), expected, std::abs(expected) * 1e-4) << "torque " << c.torque;
    // Nine more steps without a new torque: one that stayed in force would raise the spin tenfold
    // by now.
    p.Step(9);
    EXPECT_NEAR(rb.angularVelocity(), expected, std::abs(expected) * 1e-4) << "the torque must not last";
    EXPECT_EQ(box.transform().rotation() > 0, c.torque > 0);
  }
}

// The resting height is half the scaled height, so it reveals the size the collider was really
// built with. Negative scales must mirror the shape and keep its size: a y scale of -1 still rests
// at 0.5. Mirroring one axis also reverses the order of a polygon's corners, which the last case
// covers.
TEST(PhysicsBody, ScaleShapesTheCollidersWhenTheyAreBuilt) {
  struct Case {
    Vec3 scale;
    bool polygon;
    float restingCentreY;  // ground top at 0; the shape is a unit square about its centre
  };
  const Case cases[] = {
      {{1, 1, 1}, false, 0.5f},  {{2, 0.5f, 1}, false, 0.25f}, {{1, 3, 1}, false, 1.5f},
      {{-1, 1, 1}, false, 0.5f}, {{1, 2, 1}, true, 1.0f},      {{0.5f, -1, 1}, true, 0.5f},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    p.Ground();
    GameObject& box = p.world.CreateObject("piece");
    box.transform().localPosition = {0, 3};
    // The scale is set before the colliders are added, so they are built with it; changing it
    // later is not tested here.
    box.transform().localScale = c.scale;
    box.AddComponent<Rigidbody2D>();
    if (c.polygon) {
      box.AddComponent<PolygonCollider2D>(
          std::vector<Polygon2D>{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}});
    } else {
      box.AddComponent<BoxCollider2D>();
    }
    // Three seconds, enough for the drop from y 3 to end and the piece to settle.
    p.Step(150);
    // Box2D keeps polygons a skin (0.01) apart.
    EXPECT_NEAR(box.transform().position().y, c.restingCentreY, 0.02)
        << "scale " << c.scale.x << " x " << c.scale.y << (c.polygon ? " polygon" : " box");
  }
}

TEST(PhysicsBody, ABoxDroppedOnAStaticBoxIsAtRestSoonAndStaysSo) {
  PhysicsTestWorld p;
  p.StaticBox("pad", {0, 0}, {3, 1});
  GameObject& box = p.DynamicBox("box", {0.3f, 2});
  box.transform().localRotation = 10;
  auto& rb = *box.GetComponent<Rigidbody2D>();
  // Passing through zero speed on the way does not count: at rest means at rest from then on.
  const int steps = 200;
  // Holds the last step at which the body was not at rest. A brief stop at the top of a bounce
  // cannot hide later movement, because the next moving step overwrites it.
  int lastMoving = 0;
  Vec3 restingAt;
  for (int step = 1; step <= steps; ++step) {
    p.Step();
    if (!rb.IsAtRest()) lastMoving = step;
    // Taken five steps after the latest allowed stop. The exact comparison at step 200 then shows
    // that the box has not crept at all since.
    if (step == 80) restingAt = box.transform().position();
  }
  EXPECT_LE(lastMoving, 75) << "still moving " << lastMoving * PhysicsTestWorld::kStep << " s after the drop";
  EXPECT_TRUE(rb.IsSleeping());
  EXPECT_EQ(rb.velocity().SqrMagnitude(), 0.0f);  // Box2D's sleep sets it to exactly zero
  EXPECT_EQ(box.transform().position(), restingAt);
  // The top of the pad is at 0.5 and half the box is another 0.5. The box was dropped tilted by 10
  // degrees, so this height also shows that it came down flat.
  EXPECT_NEAR(restingAt.y, 1.0f, 0.02);
  // The step in which it fell asleep moved it too; the object shows where the body came to rest.
  EXPECT_EQ(box.transform().position().xy(), rb.position());
  EXPECT_FLOAT_EQ(box.transform().rotation(), rb.rotation());
}

TEST(PhysicsBody, WhatRestsOnAStaticBoxFallsWhenTheBoxIsMovedOrGoes) {
  // Box2D leaves sleeping bodies hanging when their support moves away or vanishes.
  struct Case {
    const char* what;
    void (*act)(GameObject& pad);
  };
  const Case cases[] = {
      {"moved away", [](GameObject& pad) { pad.transform().localPosition.x = 30; }},
      {"deactivated", [](GameObject& pad) { pad.SetActive(false); }},
      {"collider off", [](GameObject& pad) { pad.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
      {"destroyed", [](GameObject& pad) { pad.world().Destroy(pad); }},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    GameObject& pad = p.StaticBox("pad", {0, 0}, {3, 1});
    GameObject& box = p.DynamicBox("box", {0, 1});
    // The box starts touching the pad, and two seconds without movement let it fall asleep.
    p.Step(100);
    // A box still awake would fall anyway once its support goes, and the case would prove nothing
    // about waking.
    ASSERT_TRUE(box.GetComponent<Rigidbody2D>()->IsSleeping());
    c.act(pad);
    // Half a second of free fall is about 1.28 units, enough to take the centre from 1 to below 0.
    // A box left asleep would still be at 1.
    p.Step(25);
    EXPECT_LT(box.transform().position().y, 0) << c.what;
  }
}

// Deactivation must pause the body without resetting it. The position is compared exactly, and on
// return the speed goes on from its old value: one step of gravity is added, not the 20 steps
// spent inactive.
TEST(PhysicsBody, ADeactivatedBodyStandsStillAndGoesOnWhenActiveAgain) {
  PhysicsTestWorld p;
  GameObject& box = p.DynamicBox("box", {0, 10});
  p.Step(10);
  const Vec3 at = box.transform().position();
  const float speed = box.GetComponent<Rigidbody2D>()->velocity().y;
  box.SetActive(false);
  p.Step(20);
  EXPECT_EQ(box.transform().position(), at);
  box.SetActive(true);
  p.Step();
  EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->velocity().y, speed - kG * PhysicsTestWorld::kStep, 1e-4);
  EXPECT_LT(box.transform().position().y, at.y);
}

TEST(PhysicsBody, BodiesLiveAndDieWithTheirComponents) {
  PhysicsTestWorld p;
  GameObject& a = p.DynamicBox("a", {0, 0});
  p.StaticBox("b", {3, 0}, {1, 1});
  GameObject& c = p.DynamicBox("c", {6, 0});
  EXPECT_EQ(p.physics.BodyCount(), 3);
  p.world.Destroy(a);
  // This takes only the collider from c. Its rigidbody keeps the body alive, so after the step
  // just the body of a is gone, and b and c make 2.
  p.world.RemoveComponent(*c.GetComponent<BoxCollider2D>());
  EXPECT_EQ(p.physics.BodyCount(), 3);  // removals take effect at the end of the frame
  p.Step();
  EXPECT_EQ(p.physics.BodyCount(), 2);
  EXPECT_EQ(c.GetComponent<Rigidbody2D>()->mass(), 1);  // without colliders it still weighs something
  EXPECT_LT(c.transform().position().y, 0);             // and falls
  // The collider stays when only the rigidbody goes: it becomes a static body of its own.
  GameObject& d = p.DynamicBox("d", {9, 0});
  p.Step();
  p.world.RemoveComponent(*d.GetComponent<Rigidbody2D>());
  // The removal takes effect in this step. The count stays at 3 because d trades its dynamic body
  // for a static one, and the single fixture shows that the old shape was not left beside the new
  // one.
  p.Step();
  EXPECT_EQ(p.physics.BodyCount(), 3);
  EXPECT_EQ(d.GetComponent<BoxCollider2D>()->FixtureCount(), 1u);
  const Vec3 at = d.transform().position();
  p.Step(20);
  EXPECT_EQ(d.transform().position(), at);
}

// The physics system keeps every body's place in the order the bodies came; one that goes from the
// front leaves each of the others its own: switched off, moved by code or put to sleep, the right body
// answers.
TEST(PhysicsBody, ABodyThatGoesLeavesEveryOtherBodyItsOwnPlace) {
  PhysicsTestWorld p;
  GameObject& first = p.DynamicBox("first", {0, 10});
  GameObject& falling = p.DynamicBox("falling", {3, 10});
  GameObject& held = p.DynamicBox("held", {6, 10});
  GameObject& moved = p.DynamicBox("moved", {9, 10});
  p.Step(5);
  p.world.Destroy(first);
  // This step lets the removal take effect, so the three remaining bodies have already moved up
  // when they are switched off and moved below.
  p.Step();
  held.SetActive(false);
  // Written straight to the field, with no setter call, so the physics step has to notice the
  // difference by itself.
  moved.transform().localPosition = {20, 30};
  const Vec3 heldAt = held.transform().position();
  const float fallingFrom = falling.transform().position().y;
  p.Step(10);
  EXPECT_EQ(held.transform().position(), heldAt) << "switched off, it stands still";
  EXPECT_LT(falling.transform().position().y, fallingFrom) << "the body beside it still falls";
  EXPECT_NEAR(moved.transform().position().x, 20, 1e-4) << "moved by code, the body followed";
  // After six steps the speed is about 1.18, and ten more steps bring it down some 0.45 units in
  // all, to roughly 29.55.
  EXPECT_GT(moved.transform().position().y, 29);
  EXPECT_LT(moved.transform().position().y, 30) << "and fell on from there";
}

TEST(PhysicsBody, WithoutAPhysicsSystemABodyIsLoggedAndStaysPut) {
  std::ostringstream out;
  // The stream is declared before the trace opens on it and outlives the Close below, after which
  // the text is read.
  trace::OpenStream(&out);
  World world;
  GameObject& box = world.CreateObject("lonely");
  box.transform().localPosition = {0, 5};
  box.AddComponent<Rigidbody2D>();
  box.AddComponent<BoxCollider2D>();
  for (int i = 0; i < 10; ++i)
    world.RunFrame(0.02);
  trace::Close();
  // Compared exactly: nothing may move the object when no system steps its body.
  EXPECT_EQ(box.transform().position().y, 5);
  EXPECT_NE(out.str().find("'lonely' has a rigidbody but no physics system runs"), std::string::npos)
      << out.str();
}

TEST(PhysicsBody, RefusesWhatIsNotFiniteAndKeepsItsState) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    // Takes both the body and the transform, because a bad value can come in through either: a
    // call on the body, or a field that code writes directly.
    std::function<void(Rigidbody2D&, Transform&)> poison;
  };
  const Case cases[] = {
      {"impulse",
       [&](Rigidbody2D& b, Transform&) {
         b.AddImpulse({kNaN, 1});
       }},
      {"infinite impulse",
       [&](Rigidbody2D& b, Transform&) {
         b.AddImpulse({0, -kInf});
       }},
      {"torque", [&](Rigidbody2D& b, Transform&) { b.AddTorque(kInf); }},
      {"velocity",
       [&](Rigidbody2D& b, Transform&) {
         b.SetVelocity({kInf, 0});
       }},
      {"angular velocity", [&](Rigidbody2D& b, Transform&) { b.SetAngularVelocity(kNaN); }},
      {"position",
       [&](Rigidbody2D&, Transform& t) {
         t.localPosition = {kNaN, 2, 0};
       }},
      {"rotation", [&](Rigidbody2D&, Transform& t) { t.localRotation = kInf; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so the count of one below covers this case alone. That one line
    // must also suffice for all 30 steps: a bad transform may not be reported again every frame.
    testing::TraceCapture capture;
    testing::PhysicsTestWorld p;
    p.Ground();
    GameObject& box = p.DynamicBox("box", {0, 0.5f});
    Rigidbody2D& body = *box.GetComponent<Rigidbody2D>();
    p.Step(60);  // settled on the ground
    const Vec2 before = body.position();
    c.poison(body, box.transform());
    p.Step(30);
    // Walks Box2D's own list, so the ground is checked as well: a NaN in one body can spread to
    // others through their contact.
    for (b2Body* b = p.physics.box2d().GetBodyList(); b; b = b->GetNext()) {
      EXPECT_TRUE(std::isfinite(b->GetPosition().x) && std::isfinite(b->GetPosition().y));
      EXPECT_TRUE(std::isfinite(b->GetLinearVelocity().x) && std::isfinite(b->GetAngularVelocity()));
    }
    EXPECT_NEAR(body.position().x, before.x, 1e-3);
    EXPECT_NEAR(body.position().y, before.y, 1e-3);
    // In the position case the NaN was written into the transform itself, so a finite x here means
    // that the body's place was written back over it.
    EXPECT_TRUE(std::isfinite(box.transform().position().x));
    ASSERT_EQ(capture.Logs().size(), 1u);
    EXPECT_NE(capture.Logs()[0].find("not finite"), std::string::npos) << capture.Logs()[0];
  }
  // Huge but finite impulses are applied as asked, and everything stays finite afterwards.
  for (const Vec2 impulse : {Vec2{0, 1e10f}, Vec2{1e30f, 3e38f}, Vec2{-3.4e38f, -3.4e38f}}) {
    testing::PhysicsTestWorld p;
    p.Ground();
    GameObject& box = p.DynamicBox("box", {0, 0.5f});
    // Two of these impulses come close to the largest float, about 3.4e38, so doubling or squaring
    // the resulting speed would overflow to infinity.
    box.GetComponent<Rigidbody2D>()->AddImpulse(impulse);
    p.Step(10);
    for (b2Body* b = p.physics.box2d().GetBodyList(); b; b = b->GetNext())
      EXPECT_TRUE(std::isfinite(b->GetPosition().x) && std::isfinite(b->GetPosition().y))
          << impulse.x << " " << b->GetType() << " " << b->GetPosition().x << " " << b->GetLinearVelocity().x;
    // Only the first impulse points straight up with plenty of range to spare, so only there is
    // the direction checked: the box must have left its resting height of 0.5.
    if (impulse.y == 1e10f) {
      EXPECT_GT(box.transform().position().y, 1);
    }
  }
}

}  // namespace
}  // namespace tt
