// The endless-mode explanation in the real game scene: what is hidden at the start of each kind of game,
// the timeline of the first endless game, and the tutorial's pointer at the end-game button, and how all of
// it gives way when a game ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "core/turn_counter.h"
#include "core/tutorial_progress.h"
#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "support/progress.h"
#include "support/tutorial_scene.h"
#include "tutorial/endless_mode_explain.h"
#include "tutorial/tutorial_control.h"

namespace tt {
namespace {

class EndlessExplain : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }

  EndlessModeExplain& Explain() const {
    return *scene.world.FindByName("Endless Explain Canvas")->GetComponent<EndlessModeExplain>();
  }
  // The alphas of text1, text2, text3 and the arrow, rounded to hundredths.
  std::vector<double> Alphas() const {
    const EndlessModeExplain& e = Explain();
    auto r = [](float a) { return std::round(a * 100) / 100.0; };
    return {r(e.text1.get()->color.a), r(e.text2.get()->color.a), r(e.text3.get()->color.a),
            r(e.arrowIcon.get()->color.a)};
  }
  std::size_t ActiveWithTag(const char* tag) const { return scene.world.FindAllWithTag(tag).size(); }

  mutable testing::TutorialScene scene;
};

TEST_F(EndlessExplain, AtTheStartItHidesWhatTheGameDoesNotNeed) {
  struct Case {
    const char* gameType;
    bool explained;
    std::size_t stuff, stuff2;    // active objects of each tag after the start
    bool pointerMadeTransparent;  // text3 and the arrow set transparent (else left as the scene made them)
  };
  const Case cases[] = {
      {"short", false, 0, 2, true},   {"long", true, 0, 2, true},     {"tutorial", false, 0, 2, true},
      {"endless", true, 0, 0, false}, {"endless", false, 2, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.gameType) + (c.explained ? ", explained before" : ", never explained"));
    testing::ResetSharedState();
    testing::SetProgress({.tutorialShown = true, .endlessModeExplained = c.explained});
    testing::TutorialScene run;
    run.Load(c.gameType);  // the scene makes text3 and the arrow opaque; the start decides
    const auto* e = run.world.FindByName("Endless Explain Canvas")->GetComponent<EndlessModeExplain>();
    EXPECT_EQ(run.world.FindAllWithTag("EndlessModeStuff").size(), c.stuff);
    EXPECT_EQ(run.world.FindAllWithTag("EndlessModeStuff2").size(), c.stuff2);
    if (c.pointerMadeTransparent) {
      EXPECT_EQ(e->text3.get()->color, e->alphaOff);
      EXPECT_EQ(e->arrowIcon.get()->color, e->alphaOff);
    } else {
      EXPECT_EQ(e->text3.get()->color, e->alphaOn);
    }
    if (std::string(c.gameType) != "endless") {
      run.RunTo(8);  // nothing fades in unless the tutorial asks for the pointer
      EXPECT_EQ(e->text3.get()->color.a, 0);
      EXPECT_EQ(e->arrowIcon.get()->color.a, 0);
    }
    run.RunTo(13);
    EXPECT_EQ(StaticData::EndlessModeExplained(), c.explained || std::string(c.gameType) == "endless");
  }
}

TEST_F(EndlessExplain, TheFirstEndlessGameFadesItsPartsInAndOutAndIsRecordedAfterTwelveAndAHalfSeconds) {
  testing::SetProgress({.tutorialShown = true});
  scene.Load("endless", 0);
  const double text1Scene = std::round(Explain().text1.get()->color.a * 100) / 100.0;
  EXPECT_EQ(text1Scene, 1);
  struct Moment {
    double at;
    std::vector<double> alphas;  // text1, text2, text3, arrow
  };
  const Moment moments[] = {
      {1.49, {1, 0, 0, 0}},   {2.0, {1, 0, 1, 0}},   {4.49, {1, 0, 1, 0}},  {5.0, {1, 1, 1, 0}},
      {5.49, {1, 1, 1, 0}},   {6.0, {1, 1, 1, 1}},   {9.49, {1, 1, 1, 1}},  {10.5, {0, -1, -1, -1}},
      {11.0, {0, 0, -1, -1}}, {11.5, {0, 0, 0, -1}}, {11.75, {0, 0, 0, 0}},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    scene.RunTo(m.at);
    const auto alphas = Alphas();
    for (std::size_t i = 0; i < 4; ++i) {
      if (m.alphas[i] < 0) {  // still fading: strictly between
        EXPECT_GT(alphas[i], 0) << i;
        EXPECT_LT(alphas[i], 1) << i;
      } else {
        EXPECT_EQ(alphas[i], m.alphas[i]) << i;
      }
    }
  }
  scene.RunTo(12.49);
  EXPECT_FALSE(StaticData::EndlessModeExplained());
  EXPECT_EQ(ActiveWithTag("EndlessModeStuff"), 2u);
  scene.RunTo(12.51);
  EXPECT_TRUE(StaticData::EndlessModeExplained());
  EXPECT_EQ(scene.store.GetInt(StaticData::Key("endlessModeExplained"), 0), 1);
  EXPECT_EQ(ActiveWithTag("EndlessModeStuff"), 1u);
  EXPECT_EQ(ActiveWithTag("EndlessModeStuff2"), 2u);
  EXPECT_EQ(scene.trace.RaiseTimes("MenuLocaliser.OnSetLanguage").size(), 2u);  // the game's and its own
}

TEST_F(EndlessExplain, AnEndlessGameLeftAtEightSecondsExplainsItselfAgainNextTime) {
  testing::SetProgress({.tutorialShown = true});
  scene.Load("endless", 0);
  scene.RunTo(8);
  scene.LeaveToMenu();
  scene.RunTo(10);
  EXPECT_FALSE(StaticData::EndlessModeExplained());
  EXPECT_EQ(scene.store.GetInt(StaticData::Key("endlessModeExplained"), 0), 0);

  scene.Load("endless", 0);
  EXPECT_EQ(ActiveWithTag("EndlessModeStuff"), 2u);
  scene.RunTo(2.0);
  EXPECT_EQ(Alphas(), (std::vector<double>{1, 0, 1, 0}));
  scene.RunTo(12.6);
  EXPECT_TRUE(StaticData::EndlessModeExplained());
}

TEST_F(EndlessExplain, ThePointerShowsForFiveSecondsAfterEachRequestEvenWhenRequestedAgain) {
  testing::SetProgress({.tutorialShown = true});
  scene.Load("short");
  auto pointer = [&] {
    const auto a = Alphas();
    return std::vector<double>{a[2], a[3]};
  };
  scene.RunTo(4);
  events::EndlessModeExplain::OnDisplayEndGameExplain.Raise();  // at 4 s
  scene.RunTo(4.25);
  EXPECT_GT(pointer()[0], 0);
  EXPECT_LT(pointer()[0], 1);
  scene.RunTo(4.5);
  EXPECT_EQ(pointer(), (std::vector<double>{1, 1}));
  scene.RunTo(7);
  events::EndlessModeExplain::OnDisplayEndGameExplain.Raise();  // at 7 s, while it shows
  scene.RunTo(8.99);
  EXPECT_EQ(pointer(), (std::vector<double>{1, 1}));
  scene.RunTo(9.5);  // the first request's close, 5 s after it
  EXPECT_EQ(pointer(), (std::vector<double>{0, 0}));
  scene.RunTo(10);
  events::EndlessModeExplain::OnDisplayEndGameExplain.Raise();  // at 10 s
  scene.RunTo(11.99);
  EXPECT_EQ(pointer(), (std::vector<double>{1, 1}));
  scene.RunTo(12.5);  // the second request's close, 5 s after 7 s, cuts the third one short
  EXPECT_EQ(pointer(), (std::vector<double>{0, 0}));
  scene.RunTo(14.99);
  EXPECT_EQ(pointer(), (std::vector<double>{0, 0}));
  EXPECT_EQ(scene.trace.RaiseTimes("EndlessModeExplain.OnDisplayEndGameExplain").size(), 3u);
}

TEST_F(EndlessExplain, TheTutorialAsksForThePointerWhenFiveFoodsAreLeft) {
  scene.Load("tutorial");
  scene.RunTo(3.5);
  events::TutorialControl::OnSwipe.Raise();
  while (CurrentGame::Turns() > 6)
    scene.SpawnAttempt();
  scene.RunTo(5);
  EXPECT_EQ(Alphas()[2], 0);
  scene.SpawnAttempt();
  scene.RunTo(5.6);
  EXPECT_EQ(Alphas()[2], 1);
  EXPECT_EQ(Alphas()[3], 1);
  scene.RunTo(10.6);
  EXPECT_EQ(Alphas()[2], 0);
}

// Pictures and texts under `object` that a frame would draw: enabled, active and not transparent.
int DrawnUnder(const GameObject& object) {
  if (!object.activeSelf()) return 0;
  int n = 0;
  if (const Image* i = object.GetComponent<Image>(); i && i->enabled && i->color.a > 0) ++n;
  if (const TextLabel* l = object.GetComponent<TextLabel>();
      l && l->enabled && !l->text().empty() && l->color.a > 0)
    ++n;
  for (const GameObject* child : object.children())
    n += DrawnUnder(*child);
  return n;
}

// A game that ends while the explanation, a hint or the pointer shows: the layers give way to the
// game-over screen at once, and what runs behind them keeps its timeline and its flags.
TEST_F(EndlessExplain, AGameEndingWhileTheLayersShowHidesThemAndKeepsTheirTimelines) {
  struct Case {
    const char* name;
    const char* gameType;
    bool tutorialShown;
    bool pointerAsked;  // the tutorial points at the end-game button before the end
  };
  const Case cases[] = {
      {"endless, explanation up", "endless", true, false},
      {"first endless game, explanation and swipe hint up", "endless", false, false},
      {"tutorial, pointer up", "tutorial", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedState();
    testing::SetProgress({.tutorialShown = c.tutorialShown});
    testing::TutorialScene run;
    run.Load(c.gameType, c.pointerAsked ? 20 : 0);
    const auto* e = run.world.FindByName("Endless Explain Canvas")->GetComponent<EndlessModeExplain>();
    auto drawn = [&] {  // looked up each time: the tutorial's layer removes itself when it is not needed
      int n = 0;
      for (const char* layer : {"Endless Explain Canvas", "Tutorial Canvas"})
        if (const GameObject* o = run.world.FindByName(layer)) n += DrawnUnder(*o);
      return n;
    };
    if (c.pointerAsked) {
      run.RunTo(3.5);
      events::TutorialControl::OnSwipe.Raise();
      while (CurrentGame::Turns() > 5)
        run.SpawnAttempt();
    }
    run.RunTo(6);
    ASSERT_GT(drawn(), 0) << "something shows before the end";
    const std::int32_t stage = TutorialProgress::tutorialStage;
    // As the end-game button ends a game (while the explanation runs, the button puts it away instead).
    events::TurnCounter::OnZeroTurns.Raise();
    EXPECT_EQ(run.trace.RaiseTimes("GameOverScreen.OnGameOver").size(), 1u);
    run.RunTo(6.02);
    EXPECT_EQ(drawn(), 0);
    // Behind the game-over screen the pointer keeps its colour and its timeline, hidden.
    run.RunTo(7);
    EXPECT_EQ(e->text3.get()->color.a, 1);
    run.RunTo(12.51);
    EXPECT_EQ(drawn(), 0);
    EXPECT_EQ(StaticData::EndlessModeExplained(), std::string(c.gameType) == "endless");
    EXPECT_EQ(StaticData::TutorialShown(), c.tutorialShown);
    EXPECT_EQ(TutorialProgress::tutorialStage, stage);
  }
}

}  // namespace
}  // namespace tt
