// The trigger-driven animator: which objects each state shows, how its clip is sampled and loops, and
// what an unknown trigger does.
#include "platform/ui/trigger_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

// Counts how often its object is switched on and off.
class Switches : public Component {
 public:
  void OnEnable() override { ++on; }
  void OnDisable() override { ++off; }
  int on = 0, off = 0;
};

class Animator : public ::testing::Test {
 protected:
  Animator() {
    animator = &world.CreateObject("Hints").AddComponent<TriggerAnimator>();
    a = &world.CreateObject("A");
    b = &world.CreateObject("B");
    shared = &world.CreateObject("Shared");
    a->AddComponent<Image>();
    sharedSwitches = &shared->AddComponent<Switches>();
    animator->AddState({"none", 1, {}, {}});
    // A moves right and back over 2 s, linearly; B fades in over the first half second.
    animator->AddState(
        {"first",
         2,
         {*a, *shared},
         {{*a, anim::PositionX, {{0, 0, tween::Ease::Linear}, {1, 100, tween::Ease::Linear}, {2, 0}}},
          {*shared, anim::Scale, {{0, 2}}}}});
    animator->AddState({"second", 1, {*b, *shared}, {{*b, anim::Rotation, {{0.25f, 10}, {0.75f, 90}}}}});
    world.RunFrame(0.01);
  }
  void Run(double seconds) {
    const double until = world.clock().time + seconds;
    while (world.clock().time + 1e-9 < until)
      world.AdvanceTo(std::min(until, world.clock().time + 0.01));
  }

  testing::TraceCapture trace;
  World world;
  TriggerAnimator* animator = nullptr;
  GameObject *a = nullptr, *b = nullptr, *shared = nullptr;
  Switches* sharedSwitches = nullptr;
};

TEST_F(Animator, BeforeAnyTriggerNothingShowsAndEachTriggerShowsOnlyItsStatesObjects) {
  EXPECT_EQ(animator->CurrentState(), "");
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(shared->activeSelf());
  struct Step {
    const char* trigger;
    bool a, b, shared;
  };
  for (const Step s : {Step{"first", true, false, true}, Step{"second", false, true, true},
                       Step{"none", false, false, false}, Step{"second", false, true, true}}) {
    SCOPED_TRACE(s.trigger);
    animator->SetTrigger(s.trigger);
    EXPECT_EQ(animator->CurrentState(), s.trigger);
    EXPECT_EQ(a->activeSelf(), s.a);
    EXPECT_EQ(b->activeSelf(), s.b);
    EXPECT_EQ(shared->activeSelf(), s.shared);
  }
  // On when made, off when its states were added, then on for "first", kept for "second" (both show
  // it, so it was not switched off and on between them), off for "none" and on for "second" again.
  EXPECT_EQ(sharedSwitches->on, 3);
  EXPECT_EQ(sharedSwitches->off, 2);
  std::vector<std::string> states;
  for (const auto& line : trace.Lines("anim"))
    states.push_back(line["state"]);
  EXPECT_EQ(states, (std::vector<std::string>{"first", "second", "none", "second"}));
}

TEST_F(Animator, AClipIsSampledBetweenItsKeysAndLoopsFromItsStart) {
  animator->SetTrigger("first");
  EXPECT_EQ(a->transform().localPosition.x, 0);  // sampled at once
  EXPECT_EQ(shared->transform().localScale.x, 2);
  struct Moment {
    double after;  // seconds since the trigger
    float x;
  };
  double now = 0;
  for (const Moment m :
       {Moment{0.5, 50}, Moment{1, 100}, Moment{1.5, 50}, Moment{2.25, 25}, Moment{3.5, 50}}) {
    Run(m.after - now);
    now = m.after;
    EXPECT_NEAR(a->transform().localPosition.x, m.x, 0.01) << m.after;
  }
  // A trigger starts its clip again from 0, even the state already running.
  animator->SetTrigger("first");
  EXPECT_EQ(a->transform().localPosition.x, 0);
}

TEST_F(Animator, ValuesHoldBeforeTheFirstKeyAndAfterTheLastAndEasesShapeTheWayBetween) {
  AnimTrack track{{}, {}, {{0.25f, 10, tween::Ease::InOutSine}, {0.75f, 90}}};
  EXPECT_EQ(track.Sample(0), 10);
  EXPECT_EQ(track.Sample(0.25f), 10);
  EXPECT_NEAR(track.Sample(0.5f), 50, 1e-4);
  EXPECT_LT(track.Sample(0.3f), 10 + 80 * 0.1f);  // slow out of the first key
  EXPECT_EQ(track.Sample(0.75f), 90);
  EXPECT_EQ(track.Sample(5), 90);
  EXPECT_EQ((AnimTrack{{}, {}, {}}).Sample(1), 0);
}

TEST_F(Animator, AnUnknownTriggerIsLoggedAndChangesNothing) {
  animator->SetTrigger("first");
  Run(0.5);
  animator->SetTrigger("First");
  EXPECT_EQ(animator->CurrentState(), "first");
  EXPECT_TRUE(a->activeSelf());
  Run(0.5);
  EXPECT_NEAR(a->transform().localPosition.x, 100, 0.01);  // the clip ran on undisturbed
  const auto logs = trace.Logs();
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0], "Hints: no animation state named 'First'");
}

TEST_F(Animator, ATargetDestroyedMeanwhileIsSkipped) {
  animator->SetTrigger("first");
  world.Destroy(*a);
  Run(0.5);
  animator->SetTrigger("none");
  animator->SetTrigger("first");
  Run(0.5);
  EXPECT_EQ(animator->CurrentState(), "first");
  EXPECT_EQ(shared->transform().localScale.x, 2);
}

}  // namespace
}  // namespace tt
