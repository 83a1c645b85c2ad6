// Contact calls: their order, stays on every step also while asleep, triggers, the collision matrix,
// layer changes, colliders switched off, and objects removed from inside the calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/polygon_collider_2d.h"
#include "support/physics_test_world.h"

namespace tt {
namespace {

using testing::ContactJournal;
using testing::PhysicsTestWorld;
using Journal = std::vector<std::string>;

// Counts whole lines only, so "box exit ground" and "ground exit box" are told apart although they
// speak of the same event.
long Count(const Journal& j, const std::string& line) {
  return std::count(j.begin(), j.end(), line);
}

TEST(PhysicsContacts, EnterThenStayOnEveryStepAlsoAsleepThenExit) {
  PhysicsTestWorld p;
  Journal journal;
  p.Ground().AddComponent<ContactJournal>(journal);
  GameObject& box = p.DynamicBox("box", {0, 1.5f});
  box.AddComponent<ContactJournal>(journal);

  // Zero stands for no contact yet. The journal is emptied before each step and the loop ends at
  // the first step that writes to it, so what is compared afterwards comes from the enter step
  // alone.
  int enterStep = 0;
  for (int step = 1; step <= 60 && enterStep == 0; ++step) {
    journal.clear();
    p.Step();
    if (!journal.empty()) enterStep = step;
  }
  ASSERT_GT(enterStep, 0);
  // The ground's collider was made first, so its object hears first.
  EXPECT_EQ(journal, (Journal{"ground enter box", "box enter ground"}));

  // Box2D puts a body to sleep after a short rest and then stops working on its contacts. The stay
  // calls must go on regardless, so the loop compares the journal on every step and notes whether
  // sleep came during it.
  bool sleptWhileStaying = false;
  for (int step = 0; step < 150; ++step) {
    journal.clear();
    p.Step();
    ASSERT_EQ(journal, (Journal{"ground stay box", "box stay ground"})) << step << " steps after the enter";
    sleptWhileStaying = sleptWhileStaying || box.GetComponent<Rigidbody2D>()->IsSleeping();
  }
  EXPECT_TRUE(sleptWhileStaying);
  // Still asleep at the end, so the lift below is a position written onto a sleeping body, which
  // the next step has to pick up.
  EXPECT_TRUE(box.GetComponent<Rigidbody2D>()->IsSleeping());

  box.transform().localPosition.y = 5;  // lifted by code
  journal.clear();
  p.Step();
  EXPECT_EQ(journal, (Journal{"ground exit box", "box exit ground"}));
  journal.clear();
  // The box has been lifted 4.5 clear of its resting height, and a few steps of falling don't
  // close that gap. Any line here would be a repeated exit or a stay for a pair that is over.
  p.Step(5);
  EXPECT_TRUE(journal.empty());
}

TEST(PhysicsContacts, AColliderOfSeveralPiecesTouchesAsOnePair) {
  PhysicsTestWorld p;
  Journal journal;
  // One collider of two pads with a gap: a box across both touches it through two Box2D contacts.
  GameObject& pads = p.world.CreateObject("pads");
  // The pads span x from -1.1 to -0.1 and from 0.1 to 1.1 with their tops at y = 0. The box is 2
  // wide and centred on x = 0, so it rests on both.
  pads.AddComponent<PolygonCollider2D>(std::vector<Polygon2D>{
      {{-1.1f, -1}, {-0.1f, -1}, {-0.1f, 0}, {-1.1f, 0}},
      {{0.1f, -1}, {1.1f, -1}, {1.1f, 0}, {0.1f, 0}},
  });
  GameObject& box = p.DynamicBox("box", {0, 0.5f}, {2, 1});
  box.AddComponent<ContactJournal>(journal);
  p.Step(10);
  EXPECT_EQ(journal.front(), "box enter pads");
  EXPECT_EQ(Count(journal, "box enter pads"), 1);
  // Pairs are counted by collider, not by Box2D contact: two contacts are open here, yet one pair
  // is expected.
  EXPECT_EQ(p.physics.TouchingPairCount(), 1u);

  // Slid onto the right pad alone: one of the two contacts ends, the pair goes on.
  box.transform().localPosition.x = 1;
  // The box now spans x from 0 to 2, clear of the left pad, which ends at -0.1, and its centre is
  // still above the right pad, so it doesn't tip off.
  journal.clear();
  p.Step(10);
  // Ten stays and nothing else: an exit or a second enter when the left contact ends would break
  // the match.
  EXPECT_EQ(journal, Journal(10, "box stay pads"));

  box.transform().localPosition.y = 4;
  journal.clear();
  p.Step();
  EXPECT_EQ(journal, (Journal{"box exit pads"}));
}

TEST(PhysicsContacts, ATriggerIsEnteredAndLeftWithoutStoppingAnything) {
  PhysicsTestWorld p;
  Journal journal;
  GameObject& gate = p.StaticBox("gate", {0, 0}, {4, 1});
  gate.GetComponent<BoxCollider2D>()->SetTrigger(true);
  gate.AddComponent<ContactJournal>(journal);
  GameObject& box = p.DynamicBox("box", {0, 2});
  box.AddComponent<ContactJournal>(journal);
  p.Step(80);
  // The whole journal is compared, so an ordinary collision line between the two trigger events
  // would fail the test as well.
  EXPECT_EQ(journal, (Journal{"gate trigger-enter box", "box trigger-enter gate", "gate trigger-exit box",
                              "box trigger-exit gate"}));
  // The gate's underside is at -0.5. Being below -2 shows that the box fell right through and
  // wasn't held up.
  EXPECT_LT(box.transform().position().y, -2);
}

TEST(PhysicsContacts, ATriggerMovedByCodeFindsASleepingBody) {
  // A bar that rises through a tower that has gone to sleep must still see every piece.
  struct Case {
    const char* what;
    int moves;
    // Added to the bar's height before each step. The bar starts at y = -2 and the box fills 0 to
    // 1: 100 moves of 0.05 end at 3, above the box, so there is an exit, while one move of 2.5
    // ends at 0.5, inside it, so there is none.
    float by;
    Journal expected;
  };
  // Two bodies without a Rigidbody2D (the bar and the ground) never meet.
  const Case cases[] = {
      {"rising through it", 100, 0.05f, {"bar trigger-enter box", "bar trigger-exit box"}},
      {"put onto it at once", 1, 2.5f, {"bar trigger-enter box"}},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    Journal journal;
    p.Ground();
    GameObject& box = p.DynamicBox("box", {0, 0.5f});
    p.Step(100);
    // Without this the test would prove little, since an awake body has its contacts refreshed by
    // Box2D anyway.
    ASSERT_TRUE(box.GetComponent<Rigidbody2D>()->IsSleeping());
    GameObject& bar = p.StaticBox("bar", {0, -2}, {4, 0.2f});
    bar.GetComponent<BoxCollider2D>()->SetTrigger(true);
    bar.AddComponent<ContactJournal>(journal);
    // One step with the bar still below the box, so the moves that follow shift a collider already
    // in the simulation and don't merely decide where it first appears.
    p.Step();
    for (int i = 0; i < c.moves; ++i) {
      bar.transform().localPosition.y += c.by;
      p.Step();
    }
    // Leaves room for a late or repeated call to show up before the journal is compared.
    p.Step(5);
    EXPECT_EQ(journal, c.expected) << c.what;
  }
}

TEST(PhysicsContacts, ASleepingBodyThatAMatrixChangeMakesCollidePushesOut) {
  PhysicsTestWorld p;
  // Set before anything is made, so the wedge can be placed into the box without pushing it.
  p.physics.SetLayersCollide(0, 9, false);
  p.Ground();
  GameObject& box = p.DynamicBox("box", {0, 0.5f});
  p.Step(100);
  ASSERT_TRUE(box.GetComponent<Rigidbody2D>()->IsSleeping());
  p.StaticBox("wedge", {0.6f, 0.5f}, {0.4f, 2}).SetLayer(9);  // overlaps the box's right side
  p.Step(10);
  // Still in place: while the layers are apart the overlap has no effect.
  ASSERT_NEAR(box.transform().position().x, 0, 1e-4);
  // Nothing moves or strikes the box here, so the matrix change itself has to get the sleeping
  // body simulated again.
  p.physics.SetLayersCollide(0, 9, true);
  p.Step(30);
  // The wedge begins at x = 0.4 and the box ended at 0.5, an overlap of 0.1. The box must have
  // gone left by more than that.
  EXPECT_LT(box.transform().position().x, -0.1f);
}

TEST(PhysicsContacts, TheCollisionMatrixDecidesWhichLayersMeet) {
  struct Case {
    int boxLayer, groundLayer;
    std::vector<std::pair<int, int>> apart;  // pairs set not to collide
    bool lands;
  };
  // Beyond symmetry, the rows check that setting 9 and 5 apart leaves 0 with 5 and 9 with 9 alone,
  // and that a layer can be set apart from itself.
  const Case cases[] = {
      {9, 5, {}, true},       {9, 5, {{9, 5}}, false}, {9, 5, {{5, 9}}, false},  // the matrix is symmetric
      {0, 5, {{9, 5}}, true}, {9, 9, {{9, 9}}, false}, {9, 9, {{9, 5}}, true},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    for (auto [a, b] : c.apart)
      p.physics.SetLayersCollide(a, b, false);
    p.Ground().SetLayer(c.groundLayer);
    GameObject& box = p.DynamicBox("box", {0, 2});
    box.SetLayer(c.boxLayer);
    p.Step(60);
    // A box that landed rests with its centre at 0.5, and one that passed through is below 0 by
    // now, so the sign of y tells them apart.
    EXPECT_EQ(box.transform().position().y > 0, c.lands)
        << "box on " << c.boxLayer << ", ground on " << c.groundLayer;
  }
}

TEST(PhysicsContacts, ALayerOrMatrixChangeMidGameReachesTheFixtures) {
  struct Case {
    const char* what;
    int startLayer;
    bool startsResting;  // else it starts above the ground
    std::function<void(PhysicsSystem&, GameObject& box)> change;
    bool landsAfter;
  };
  // The ground is on layer 5, which does not meet layer 9.
  const Case cases[] = {
      {"asleep on the ground, moved to 9", 0, true, [](PhysicsSystem&, GameObject& b) { b.SetLayer(9); },
       false},
      {"passing through, moved to 0", 9, false, [](PhysicsSystem&, GameObject& b) { b.SetLayer(0); }, true},
      {"asleep, moved to another layer that meets 5", 0, true,
       [](PhysicsSystem&, GameObject& b) { b.SetLayer(3); }, true},
      {"asleep, its layer set apart from 5", 0, true,
       [](PhysicsSystem& s, GameObject&) { s.SetLayersCollide(0, 5, false); }, false},
      {"passing through, 9 and 5 set to meet", 9, false,
       [](PhysicsSystem& s, GameObject&) { s.SetLayersCollide(9, 5, true); }, true},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    p.physics.SetLayersCollide(9, 5, false);
    Journal journal;
    p.Ground().SetLayer(5);
    // At 0.5 the box starts right on the ground; at 3 it is in the air, with time for the change
    // to come before it reaches the ground.
    GameObject& box = p.DynamicBox("box", {0, c.startsResting ? 0.5f : 3.0f});
    box.SetLayer(c.startLayer);
    box.AddComponent<ContactJournal>(journal);
    // 100 steps let the resting box fall asleep. Five are enough to put the falling one's fixtures
    // into the simulation with the old layer, so the change has to reach fixtures that already
    // exist.
    p.Step(c.startsResting ? 100 : 5);
    if (c.startsResting) {
      ASSERT_TRUE(box.GetComponent<Rigidbody2D>()->IsSleeping()) << c.what;
    }
    c.change(p.physics, box);
    p.Step(60);
    EXPECT_EQ(box.transform().position().y > 0, c.landsAfter) << c.what;
    // An exit is due only for a box that rested and then lost the ground. One that rests on
    // through a change of layer must not see its contact broken, and one that started in the air
    // had none to end.
    EXPECT_EQ(Count(journal, "box exit ground"), c.startsResting && !c.landsAfter ? 1 : 0) << c.what;
  }
}

TEST(PhysicsContacts, ContactsEndWhenAColliderIsSwitchedOffOrItsObjectDeactivated) {
  struct Case {
    const char* what;
    std::function<void(GameObject& ground, GameObject& box)> act;
    Journal expected;  // the step after the change
  };
  const Case cases[] = {
      {"ground collider off",
       [](GameObject& g, GameObject&) { g.GetComponent<BoxCollider2D>()->SetEnabled(false); },
       {"ground exit box", "box exit ground"}},
      {"box collider off",
       [](GameObject&, GameObject& b) { b.GetComponent<BoxCollider2D>()->SetEnabled(false); },
       {"ground exit box", "box exit ground"}},
      // An inactive object hears nothing, but is still named to the other.
      {"ground deactivated", [](GameObject& g, GameObject&) { g.SetActive(false); }, {"box exit ground"}},
      {"box deactivated", [](GameObject&, GameObject& b) { b.SetActive(false); }, {"ground exit box"}},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    Journal journal;
    GameObject& ground = p.Ground();
    ground.AddComponent<ContactJournal>(journal);
    GameObject& box = p.DynamicBox("box", {0, 0.5f});
    box.AddComponent<ContactJournal>(journal);
    p.Step(10);
    ASSERT_EQ(p.physics.TouchingPairCount(), 1u);
    c.act(ground, box);
    // Emptied after the change, so the exits compared below have to come from the next step.
    journal.clear();
    p.Step();
    EXPECT_EQ(journal, c.expected) << c.what;
    journal.clear();
    // The exit must not be repeated, nor the pair come back.
    p.Step(10);
    EXPECT_TRUE(journal.empty()) << c.what;
    EXPECT_EQ(p.physics.TouchingPairCount(), 0u) << c.what;
  }
}

TEST(PhysicsContacts, ASwitchedOnColliderTouchesAgain) {
  PhysicsTestWorld p;
  Journal journal;
  p.Ground();
  GameObject& box = p.DynamicBox("box", {0, 3});
  box.AddComponent<ContactJournal>(journal);
  auto& collider = *box.GetComponent<BoxCollider2D>();
  collider.SetEnabled(false);
  p.Step(20);  // falls from 3 to about 1
  // The centre is above the resting height of 0.5, so the collider is switched on in free fall and
  // not while sunk into the ground.
  ASSERT_GT(box.transform().position().y, 0.6f);
  collider.SetEnabled(true);
  p.Step(40);
  EXPECT_EQ(Count(journal, "box enter ground"), 1);
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02);
}

// Acts on its own contacts: removes or re-tags objects from inside the calls.
class Meddler : public Component {
 public:
  enum class Act { DestroyOther, DestroySelf, DestroyBoth, RetagOther, DeactivateOther, OtherColliderOff };
  Meddler(Act act, bool onStay, int& calls) : act_(act), onStay_(onStay), calls_(calls) {}
  void OnCollisionEnter(GameObject& other) override {
    if (!onStay_) Meddle(other);
  }
  void OnCollisionStay(GameObject& other) override {
    if (onStay_) Meddle(other);
  }

 private:
  void Meddle(GameObject& other) {
    // The counter belongs to the test, so it can still be read after this component's object has
    // been destroyed.
    ++calls_;
    switch (act_) {
      case Act::DestroyOther:
        world().Destroy(other);
        break;
      case Act::DestroySelf:
        world().Destroy(gameObject());
        break;
      // Its own object goes last, because world() and gameObject() are still reached through this
      // component until then.
      case Act::DestroyBoth:
        world().Destroy(other);
        world().Destroy(gameObject());
        break;
      case Act::RetagOther:
        other.SetTag("StuckAsset");
        break;
      case Act::DeactivateOther:
        other.SetActive(false);
        break;
      case Act::OtherColliderOff:
        other.GetComponent<BoxCollider2D>()->SetEnabled(false);
        break;
    }
  }
  Act act_;
  bool onStay_;
  int& calls_;
};

TEST(PhysicsContacts, ObjectsMayBeRemovedOrChangedFromInsideTheCalls) {
  using Act = Meddler::Act;
  struct Case {
    Act act;
    bool onStay;
    // padsRemain is true only when both pads are left; false says that at least one has gone.
    bool boxRemains, padsRemain;
  };
  const Case cases[] = {
      {Act::DestroyOther, false, true, false},   {Act::DestroyOther, true, true, false},
      {Act::DestroySelf, false, false, true},    {Act::DestroySelf, true, false, true},
      {Act::DestroyBoth, false, false, false},   {Act::RetagOther, true, true, true},
      {Act::DeactivateOther, false, true, true}, {Act::OtherColliderOff, true, true, true},
  };
  for (const Case& c : cases) {
    PhysicsTestWorld p;
    Journal journal;
    // The box lands on two pads at once: two pairs in the same step. Made first, the box hears first in
    // each pair, so what it does is followed by a call to the pad and by the other pair's calls, which
    // must all re-check.
    GameObject& box = p.DynamicBox("box", {0, 1.5f}, {2, 1});
    int calls = 0;
    box.AddComponent<Meddler>(c.act, c.onStay, calls);
    box.AddComponent<ContactJournal>(journal);
    GameObject& left = p.StaticBox("left", {-0.6f, 0}, {1, 1});
    GameObject& right = p.StaticBox("right", {0.6f, 0}, {1, 1});
    left.AddComponent<ContactJournal>(journal);
    right.AddComponent<ContactJournal>(journal);
    // Taken while all three objects exist. After the steps the references may point to destroyed
    // objects, so survival is asked through these instead.
    const LifeRef boxLife = box.life(), leftLife = left.life(), rightLife = right.life();
    p.Step(60);
    const std::string what =
        "act " + std::to_string(static_cast<int>(c.act)) + (c.onStay ? " on stay" : " on enter");
    // Guards against a pass in which the box never touched a pad and nothing was meddled with.
    EXPECT_GT(calls, 0) << what;
    EXPECT_EQ(Alive(boxLife), c.boxRemains) << what;
    EXPECT_EQ(Alive(leftLife) && Alive(rightLife), c.padsRemain) << what;
    // Nobody hears of a removed object after the step in which it was removed.
    journal.clear();
    p.Step(5);
    for (const std::string& line : journal) {
      if (!c.boxRemains) {
        EXPECT_EQ(line.find("box"), std::string::npos) << what << ": " << line;
      }
      if (!c.padsRemain) {
        // Only the left pad is looked for: with DestroyBoth the box may be gone after its first
        // pair, so the right pad need not have been removed.
        EXPECT_EQ(line.find("left"), std::string::npos) << what << ": " << line;
      }
    }
  }
}

TEST(PhysicsContacts, APairWithAnObjectThatWasDestroyedIsDroppedWithoutCalls) {
  PhysicsTestWorld p;
  Journal journal;
  GameObject& ground = p.Ground();
  ground.AddComponent<ContactJournal>(journal);
  GameObject& box = p.DynamicBox("box", {0, 0.5f});
  p.Step(10);
  ASSERT_EQ(p.physics.TouchingPairCount(), 1u);
  // Destroyed between steps, not from inside a call. The ground keeps a journal and would hear an
  // exit had the box only been deactivated, but for a destroyed one it must hear nothing.
  p.world.Destroy(box);
  journal.clear();
  p.Step(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(p.physics.TouchingPairCount(), 0u);
}

}  // namespace
}  // namespace tt
