// The tutorial in the real game scene: its stages and their texts, the food counter's limits that end
// them, the typewriter, the end of a tutorial and a tutorial left before its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "core/turn_counter.h"
#include "core/tutorial_progress.h"
#include "gameplay/input_control.h"
#include "gameplay/tower.h"
#include "platform/input/pointer.h"
#include "platform/ui/text_label.h"
#include "platform/ui/trigger_animator.h"
#include "services/gpgs_ids.h"
#include "support/progress.h"
#include "support/tutorial_scene.h"
#include "tutorial/endless_mode_explain.h"
#include "tutorial/tutorial_control.h"

namespace tt {
namespace {

constexpr const char* kText = "Tutorial Text";

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }

  std::string Hint() const {
    const GameObject* canvas = scene.world.FindByName("Tutorial Canvas");
    const auto* animator = canvas ? canvas->GetComponent<TriggerAnimator>() : nullptr;
    return animator ? animator->CurrentState() : "(no overlay)";
  }
  std::string Shown() const {
    const GameObject* o = scene.world.FindByName(kText);
    return o ? o->GetComponent<TextLabel>()->text() : "(no overlay)";
  }
  // How many listeners each stage event has: the tutorial listens to one at a time.
  std::vector<std::size_t> Listening() const {
    return {events::TutorialControl::OnSwipe.ListenerCount(), events::TutorialControl::OnAim.ListenerCount(),
            events::TutorialControl::OnHeight.ListenerCount(),
            events::TutorialControl::OnGameEnder.ListenerCount(),
            events::TutorialControl::OnAssetNum.ListenerCount()};
  }
  // The attempts that bring the counter from where it stands down to `foods` left.
  void CountDownTo(float foods) {
    while (CurrentGame::Turns() > foods)
      scene.SpawnAttempt();
  }

  testing::TutorialScene scene;
};

TEST_F(Tutorial, EachStageBeginsOnItsEventWithItsTextAndHintAndListensToOneEventAtATime) {
  scene.Load("tutorial");
  scene.RunTo(2.9);
  EXPECT_EQ(TutorialProgress::tutorialStage, 0);
  EXPECT_EQ(Hint(), "noAnim");
  EXPECT_EQ(Listening(), (std::vector<std::size_t>{0, 0, 0, 0, 0}));

  scene.RunTo(4);
  EXPECT_EQ(TutorialProgress::tutorialStage, 1);
  EXPECT_TRUE(TutorialProgress::tutorialIsOn);
  EXPECT_EQ(Hint(), "swipe");
  EXPECT_EQ(Shown(), "swipe");
  EXPECT_EQ(Listening(), (std::vector<std::size_t>{1, 0, 0, 0, 0}));

  events::TutorialControl::OnSwipe.Raise();  // the third swipe
  EXPECT_EQ(TutorialProgress::tutorialStage, 2);
  EXPECT_FALSE(TutorialProgress::tutorialIsOn);
  EXPECT_EQ(Listening(), (std::vector<std::size_t>{0, 1, 0, 0, 0}));

  // The food counter's limits: the attempt that leaves this many foods begins the next stage.
  struct Step {
    float foods;
    int stage;
    const char* hint;
    std::string text;  // complete once typed
    std::vector<std::size_t> listening;
  };
  const Step steps[] = {
      {16, 2, "aim", Menu_ENGLISH::TUTORIAL_03, {0, 1, 0, 0, 0}},
      {15, 3, "height", Menu_ENGLISH::TUTORIAL_04, {0, 0, 1, 0, 0}},
      {10, 3, "height", Menu_ENGLISH::TUTORIAL_04, {0, 0, 1, 0, 0}},
      {9, 5, "assetNum", Menu_ENGLISH::TUTORIAL_05, {0, 0, 0, 1, 0}},
      {6, 5, "assetNum", Menu_ENGLISH::TUTORIAL_05, {0, 0, 0, 1, 0}},
      {5, 6, "noAnim", "", {0, 0, 0, 1, 1}},  // still hears OnGameEnder, which no longer comes
      {1, 6, "noAnim", "", {0, 0, 0, 1, 1}},
      {0, 6, "noAnim", "", {0, 0, 0, 1, 0}},
  };
  double at = 5;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.foods);
    scene.RunTo(at);
    CountDownTo(s.foods);
    at += 1.5;  // time to type the longest text, and less than the 2 s to the end
    scene.RunTo(at);
    EXPECT_EQ(TutorialProgress::tutorialStage, s.stage);
    EXPECT_EQ(Hint(), s.hint);
    EXPECT_EQ(Shown(), s.text);
    EXPECT_EQ(Listening(), s.listening);
  }
  EXPECT_EQ(scene.trace.RaiseTimes("EndlessModeExplain.OnDisplayEndGameExplain").size(), 1u);
  EXPECT_TRUE(scene.Unlocks().empty());
  EXPECT_FALSE(StaticData::TutorialShown());
}

TEST_F(Tutorial, TwoSecondsAfterTheLastFoodItIsRecordedAsDoneBeforeTheGameEnds) {
  scene.Load("tutorial");
  scene.RunTo(3.5);
  events::TutorialControl::OnSwipe.Raise();
  CountDownTo(0);
  const double zeroAt = scene.SinceLoad();
  scene.RunTo(zeroAt + 1.9);
  EXPECT_FALSE(StaticData::TutorialShown());
  EXPECT_NE(scene.world.FindByName("Tutorial Canvas"), nullptr);
  scene.RunTo(zeroAt + 2.1);
  EXPECT_TRUE(StaticData::TutorialShown());
  EXPECT_EQ(scene.Unlocks(), std::vector<std::string>{GPGSIds::achievement_escape_tutorial_purgatory});
  EXPECT_EQ(scene.world.FindByName("Tutorial Canvas"), nullptr);
  EXPECT_EQ(Listening(), (std::vector<std::size_t>{0, 0, 0, 0, 0}));
  // Not saved by the tutorial itself: the next save of progress stores it.
  EXPECT_EQ(scene.store.GetInt(StaticData::Key("tutorialShown"), 0), 0);
  EXPECT_EQ(TutorialProgress::tutorialStage, 6);

  scene.SpawnAttempt();  // the attempt past the last food ends the game 2 s later
  const double pastAt = scene.SinceLoad();
  scene.RunTo(pastAt + 2.1);
  EXPECT_EQ(scene.trace.RaiseTimes("GameOverScreen.OnGameOver").size(), 1u);
}

TEST_F(Tutorial, ACounterAlreadyPastALimitBeginsTheStageAtTheNextAttemptNotAtOnce) {
  struct Case {
    float foodsWhenStage2Begins;
    float stage3At;  // foods left after the attempt that begins stage 3
  };
  for (const Case c : {Case{20, 15}, Case{15, 14}, Case{12, 11}, Case{3, 2}}) {
    SCOPED_TRACE(c.foodsWhenStage2Begins);
    testing::ResetSharedState();
    testing::TutorialScene run;
    run.Load("tutorial");
    run.RunTo(3.5);
    events::TurnCounter::OnTurnNumberAlter.Raise(c.foodsWhenStage2Begins);
    events::TutorialControl::OnSwipe.Raise();
    EXPECT_EQ(TutorialProgress::tutorialStage, 2);
    while (TutorialProgress::tutorialStage == 2 && CurrentGame::Turns() > -5)
      run.SpawnAttempt();
    EXPECT_EQ(CurrentGame::Turns(), c.stage3At);
    EXPECT_EQ(TutorialProgress::tutorialStage, 3);
  }
}

TEST_F(Tutorial, AlreadyShownItRemovesItselfAndNothingHearsTheCountersLimits) {
  testing::SetProgress({.tutorialShown = true});
  TutorialProgress::tutorialStage = 2;  // left over from an earlier tutorial of the run
  scene.Load("tutorial");
  scene.RunTo(0.1);
  EXPECT_EQ(scene.world.FindByName("Tutorial Canvas"), nullptr);
  scene.RunTo(5);
  CountDownTo(14);  // raises OnAim at 15 and 14, with no listener
  EXPECT_EQ(scene.trace.RaiseTimes("TutorialControl.OnAim").size(), 2u);
  EXPECT_EQ(TutorialProgress::tutorialStage, 2);
  EXPECT_TRUE(scene.trace.Lines("tutorial").empty());
  EXPECT_FALSE(TutorialProgress::tutorialIsOn);
}

TEST_F(Tutorial, ItRunsOnAnyGameTypeWhileTheFlagIsFalseSoAReplayedTutorialTeachesAgain) {
  scene.Load("short");  // a replay of an unfinished tutorial is a short game
  scene.RunTo(3.5);
  EXPECT_EQ(TutorialProgress::tutorialStage, 1);
  EXPECT_EQ(Shown(), "swipe");
}

TEST_F(Tutorial, LeftInTheMiddleTheFlagsStayAsTheyWereAndNoAchievementIsAsked) {
  struct Case {
    const char* name;
    int swipesRaised;
    float foods;  // counted down to before leaving
    int stage;
    bool tutorialIsOn;
  };
  const Case cases[] = {
      {"during stage 1", 0, 20, 1, true},
      {"during stage 3", 1, 12, 3, false},
      {"after the last food, before the end", 1, 0, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedState();
    testing::TutorialScene run;
    run.Load("tutorial");
    run.RunTo(3.5);
    for (int i = 0; i < c.swipesRaised; ++i)
      events::TutorialControl::OnSwipe.Raise();
    while (CurrentGame::Turns() > c.foods)
      run.SpawnAttempt();
    run.RunTo(run.SinceLoad() + 1);
    run.LeaveToMenu();
    run.RunTo(run.SinceLoad() + 5);  // a pending end, had there been one, would have run by now
    EXPECT_EQ(TutorialProgress::tutorialStage, c.stage);
    EXPECT_EQ(TutorialProgress::tutorialIsOn, c.tutorialIsOn);
    EXPECT_FALSE(StaticData::TutorialShown());
    EXPECT_TRUE(run.Unlocks().empty());
    EXPECT_EQ(events::TutorialControl::OnAssetNum.ListenerCount() +
                  events::TutorialControl::OnGameEnder.ListenerCount() +
                  events::TutorialControl::OnHeight.ListenerCount() +
                  events::TutorialControl::OnSwipe.ListenerCount(),
              0u);
  }
}

// The typewriter on its own label: what the label shows after each frame, and when.
class Typewriter : public ::testing::Test {
 protected:
  void SetUp() override {
    label = &world.CreateObject("Label").AddComponent<TextLabel>();
    tutorial = &world.CreateObject("Tutorial").AddComponent<TutorialControl>();
    tutorial->tutorialText = *label;
  }
  // The label's texts with the times they appeared, from now for `seconds`, at 100 frames a second.
  std::vector<std::pair<double, std::string>> Watch(double seconds) {
    std::vector<std::pair<double, std::string>> seen{{0, label->text()}};
    const double from = world.clock().time;
    for (int i = 1; i <= static_cast<int>(seconds * 100 + 0.5); ++i) {
      world.AdvanceTo(from + i / 100.0);
      if (label->text() != seen.back().second)
        seen.push_back({std::round((world.clock().time - from) * 100) / 100, label->text()});
    }
    return seen;
  }
  World world;
  TextLabel* label = nullptr;
  TutorialControl* tutorial = nullptr;
};

TEST_F(Typewriter, TheFirstCharacterAtOnceThenOneEveryTenthOfASecond) {
  world.RunFrame(0.01);  // the tutorial starts (and schedules its stage 1, which this test never reaches)
  label->SetText("old");
  tutorial->UpdateText("swipe");
  EXPECT_EQ(label->text(), "s");  // at once, inside the call
  const auto seen = Watch(1);
  EXPECT_EQ(seen, (std::vector<std::pair<double, std::string>>{
                      {0, "s"}, {0.1, "sw"}, {0.2, "swi"}, {0.3, "swip"}, {0.4, "swipe"}}));
}

TEST_F(Typewriter, LettersBeyondAsciiAreTypedWholeAndANewTextStopsTheOneStillTyping) {
  world.RunFrame(0.01);
  tutorial->UpdateText("staple das Essen");
  Watch(0.25);
  tutorial->UpdateText("Käse");
  const auto seen = Watch(1);
  EXPECT_EQ(seen, (std::vector<std::pair<double, std::string>>{
                      {0, "K"}, {0.1, "Kä"}, {0.2, "Käs"}, {0.3, "Käse"}}));
}

// The third swipe of a tutorial begins stage 2 inside its own raise, before the piece is thrown; and
// since the swipe count lasts for the run, a second tutorial moves on at its first swipe.
class ShotStage : public Component {
 public:
  ShotStage() { ListenWhileActive<&ShotStage::Shot>(events::InputControl::OnShoot); }
  void Shot(Vec2) { stages.push_back(TutorialProgress::tutorialStage); }
  std::vector<int> stages;
};

TEST(TutorialSwipes, TheThirdSwipeBeginsStage2BeforeItsThrowAndASecondTutorialAtItsFirst) {
  testing::ResetSharedState();
  MenuLocaliser::stringCollection = Menu_ENGLISH::terms;
  std::vector<int> seen;
  for (int tutorialRun = 0; tutorialRun < 2; ++tutorialRun) {
    World world;
    world.AddSystem<PointerSystem>();
    world.CreateObject("Input").AddComponent<InputControl>();
    ShotStage& shots = world.CreateObject("Shots").AddComponent<ShotStage>();
    TutorialControl& tutorial = world.CreateObject("Tutorial").AddComponent<TutorialControl>();
    (void)tutorial;
    world.RunFrame(0.01);  // it starts, and begins stage 1 three seconds later
    world.AdvanceTo(world.clock().time + 3.1);
    ASSERT_EQ(TutorialProgress::tutorialStage, 1);
    for (int swipe = 0; swipe < 3 && TutorialProgress::tutorialStage == 1; ++swipe) {
      Tower::Of(world).ReportRest(true);
      Pointer::Press(world, {100, 100});
      world.RunFrame(0.02);
      Pointer::Release(world, {200, 300});
      world.RunFrame(0.02);
    }
    seen.insert(seen.end(), shots.stages.begin(), shots.stages.end());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(InputControl::swipes, 4);
  MenuLocaliser::stringCollection = {};
  testing::ResetSharedState();
}

}  // namespace
}  // namespace tt
