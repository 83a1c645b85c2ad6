// One game from the scene's start to its end: the starter, the game manager and the food counter, in the
// real game scene with a stand-in spawner that makes one spawn attempt per second once it is switched on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/events.h"
#include "core/game_mode_settings.h"
#include "core/static_data.h"
#include "core/turn_counter.h"
#include "core/tutorial_progress.h"
#include "gameplay/asset_spawner.h"
#include "gameplay/move_by_touch.h"
#include "gameplay/tower.h"
#include "platform/engine/world.h"
#include "scenes/game_scene.h"
#include "scenes/scenes.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"
#include "tutorial/tutorial_control.h"

namespace tt {
namespace {

// Like the real spawner: every attempt first counts the counter, and past the last food it goes idle.
class FakeSpawner : public Component {
 public:
  void OnEnable() override { StartSequence("Attempts", Attempts()); }
  Sequence Attempts() {
    for (;;) {
      co_await WaitSeconds(1.0);
      events::TurnCounter::OnDecreaseTurns.Raise();
      if (CurrentGame::Turns() < 0) co_return;
    }
  }
};

// Writes when its object is switched on and off.
class ActivityProbe : public Component {
 public:
  explicit ActivityProbe(std::vector<std::string>* journal) : journal_(journal) {}
  void OnEnable() override { Note("on"); }
  void OnDisable() override { Note("off"); }

 private:
  void Note(const char* what) {
    journal_->push_back(gameObject().name() + " " + what + " at " + std::to_string(static_cast<int>(Time())));
  }
  std::vector<std::string>* journal_;
};

// Moves through the stages as the tutorial does, each time the counter reports one.
class StageAdvancer : public Component {
 public:
  StageAdvancer() {
    ListenWhileActive<&StageAdvancer::To3>(events::TutorialControl::OnAim);
    ListenWhileActive<&StageAdvancer::To5>(events::TutorialControl::OnHeight);
    ListenWhileActive<&StageAdvancer::To6>(events::TutorialControl::OnGameEnder);
    ListenWhileActive<&StageAdvancer::Finished>(events::TutorialControl::OnAssetNum);
  }
  void To3() { TutorialProgress::tutorialStage = 3; }
  void To5() { TutorialProgress::tutorialStage = 5; }
  void To6() { TutorialProgress::tutorialStage = 6; }
  void Finished() { ++finishedHeard; }
  static inline int finishedHeard = 0;
};

// A world with the game scene (plus a fake spawner) and an empty menu scene, and a captured trace.
class GameRun {
 public:
  explicit GameRun(std::function<void(World&)> extra = {}) {
    world.scenes().Register(kMenuScene, "menu", [](World&) {});
    world.scenes().Register(kGameScene, "game", [extra](World& w) {
      BuildGameScene(w);
      GameObject& spawner = *w.FindByName("Asset Spawner");
      w.RemoveComponent(*spawner.GetComponent<AssetSpawner>());  // the stand-in makes the attempts
      spawner.AddComponent<FakeSpawner>();
      if (extra) extra(w);
    });
  }
  void Start(const char* gameType, float foods) {
    testing::SetGame({.mode = GameModeNamed(gameType)});
    GameModeSettings::assets = foods;
    world.LoadSceneNow(kGameScene);
  }
  // Runs 60 frames a second up to and including `seconds`.
  void RunTo(double seconds) {
    for (; frame_ <= std::llround(seconds * 60); ++frame_)
      world.AdvanceTo(frame_ / 60.0);
  }
  std::vector<std::string> CounterTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : trace.Lines("text"))
      if (line["object"] == "Food Counter") texts.push_back(line["text"]);
    return texts;
  }
  std::vector<double> Times(const std::string& eventName) const { return trace.RaiseTimes(eventName); }
  std::vector<double> LogTimes(const std::string& text) const {
    std::vector<double> times;
    for (const auto& line : trace.Lines("log"))
      if (line["text"] == text) times.push_back(line["t"]);
    return times;
  }

  testing::TraceCapture trace;  // opened before the world exists, closed after it is gone
  World world;

 private:
  long long frame_ = 1;
};

std::vector<double> Seconds(std::initializer_list<double> s) {
  return s;
}

class GameFlow : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }
};

TEST_F(GameFlow, AFiniteGameCountsItsFoodsDownAndEndsTwoSecondsAfterTheAttemptPastTheLast) {
  struct Case {
    const char* gameType;
    int foods;
    bool counterSetAtStart;  // a tutorial leaves the counter to the game manager
  };
  for (const Case c : {Case{"short", 20, true}, Case{"long", 50, true}, Case{"tutorial", 20, false}}) {
    SCOPED_TRACE(c.gameType);
    testing::ResetSharedState();
    testing::SetGame({.turns = 7});  // left over from an earlier game
    GameRun run;
    run.Start(c.gameType, static_cast<float>(c.foods));
    run.RunTo(2.9);
    EXPECT_EQ(CurrentGame::Turns(), c.counterSetAtStart ? c.foods : 7);
    EXPECT_FALSE(run.world.FindByName("Game Starter")->activeSelf());
    run.RunTo(c.foods + 10);

    // Shown at the start (not in a tutorial), again at 3 s, then one less per attempt; the attempt past
    // the last food leaves "0" on the label.
    std::vector<std::string> expected;
    if (c.counterSetAtStart) expected.push_back(std::to_string(c.foods));
    for (int n = c.foods; n >= 0; --n)
      expected.push_back(std::to_string(n));
    expected.push_back("0");
    EXPECT_EQ(run.CounterTexts(), expected);
    EXPECT_EQ(CurrentGame::Turns(), -1);

    const double lastAttempt = 4 + c.foods;  // attempts at 4 s, 5 s, ... once the spawner is on
    EXPECT_EQ(run.Times("GameManager.OnGameStart"), Seconds({0}));
    EXPECT_EQ(run.Times("MenuLocaliser.OnSetLanguage"), Seconds({0}));
    EXPECT_EQ(run.LogTimes("Clear Screen"), Seconds({3}));
    EXPECT_EQ(run.LogTimes("Reseting Turn Counter to: " + std::to_string(c.foods)), Seconds({3}));
    EXPECT_EQ(run.Times("TurnCounter.OnTurnNumberAlter"), Seconds({3}));
    EXPECT_EQ(run.Times("TurnCounter.OnZeroTurns"), Seconds({lastAttempt + 2}));
    EXPECT_EQ(run.Times("ConstantHeightCheck.OnSaveHeight"), Seconds({lastAttempt + 2}));
    EXPECT_EQ(run.Times("GameOverScreen.OnGameOver"), Seconds({lastAttempt + 2}));
    EXPECT_EQ(run.Times("GameStartTweenIn.OnExitTween"), Seconds({lastAttempt + 3}));
  }
}

TEST_F(GameFlow, TheEndOfAGameHandsOverInOrderAndLaterAttemptsNeverEndItAgain) {
  GameRun run;
  run.Start("short", 20);
  run.RunTo(24);  // the 21st attempt, at 24 s, takes the counter to -1
  // Pieces falling out of the world cause more attempts: one while the end is pending, one after it.
  events::TurnCounter::OnDecreaseTurns.Raise();
  run.RunTo(26.5);
  events::TurnCounter::OnDecreaseTurns.Raise();
  run.RunTo(40);
  EXPECT_EQ(CurrentGame::Turns(), -3);
  EXPECT_EQ(run.CounterTexts().back(), "0");
  EXPECT_EQ(run.Times("TurnCounter.OnZeroTurns"), Seconds({26}));

  std::vector<std::string> endOrder;
  for (const auto& line : run.trace.Lines("event"))
    if (line["t"] >= 26.0) endOrder.push_back(line["name"]);
  // The game-over screen of the scene plays its sound and posts the result inside its own raise.
  EXPECT_EQ(endOrder,
            (std::vector<std::string>{"TurnCounter.OnZeroTurns", "ConstantHeightCheck.OnSaveHeight",
                                      "GameOverScreen.OnGameOver", "AudioControl.OnPlaySound",
                                      "HighscorePoster.OnPostHighscore", "HighscorePoster.OnHighscoreUpdated",
                                      "TurnCounter.OnDecreaseTurns", "GameStartTweenIn.OnExitTween"}));
}

TEST_F(GameFlow, AnEndlessGameCountsUpAndNeverEndsByTheCounter) {
  TutorialProgress::tutorialStage = 2;  // no threshold is tested in an endless game
  GameRun run;
  run.Start("endless", 0);
  run.RunTo(60);
  const auto texts = run.CounterTexts();
  ASSERT_EQ(texts.size(), 2u + 57u);  // at the start, at 3 s, then one per attempt from 4 s to 60 s
  EXPECT_EQ(texts[0], "0");
  EXPECT_EQ(texts[1], "0");
  EXPECT_EQ(texts[2], "1");
  EXPECT_EQ(texts.back(), "57");
  EXPECT_TRUE(run.Times("TurnCounter.OnZeroTurns").empty());
  EXPECT_TRUE(run.Times("TutorialControl.OnAim").empty());
}

TEST_F(GameFlow, TutorialStagesFireAtTheirLimitsInAnyFiniteGame) {
  struct Case {
    const char* name;
    int stage;
    double stageSetAt;  // 0: before the scene loads
    const char* event;
    int firstAt;  // raised at this attempt time and at every later one, up to the last at 24 s
  };
  // Attempt k happens at 3 + k seconds and leaves 20 - k foods; the 21st leaves -1.
  const Case cases[] = {
      {"aim at 15", 2, 0, "TutorialControl.OnAim", 8},
      {"height at 9", 3, 0, "TutorialControl.OnHeight", 14},
      {"game ender at 5", 5, 0, "TutorialControl.OnGameEnder", 18},
      {"food count at 0", 6, 0, "TutorialControl.OnAssetNum", 23},
      {"height reached late", 3, 15.5, "TutorialControl.OnHeight", 16},
  };
  const char* allEvents[] = {"TutorialControl.OnAim", "TutorialControl.OnHeight",
                             "TutorialControl.OnGameEnder", "TutorialControl.OnAssetNum"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedState();
    testing::SetProgress(
        {.tutorialShown = true});  // the scene's own tutorial removes itself and leaves the stage alone
    if (c.stageSetAt == 0) TutorialProgress::tutorialStage = c.stage;
    GameRun run;
    run.Start("tutorial", 20);
    run.RunTo(c.stageSetAt);
    TutorialProgress::tutorialStage = c.stage;
    run.RunTo(30);
    std::vector<double> expected;
    for (int t = c.firstAt; t <= 24; ++t)
      expected.push_back(t);
    for (const char* event : allEvents)
      EXPECT_EQ(run.Times(event), std::string(event) == c.event ? expected : std::vector<double>{}) << event;
  }
}

TEST_F(GameFlow, OtherStagesRaiseNothing) {
  for (int stage : {0, 1, 4, 7, -2}) {
    testing::ResetSharedState();
    testing::SetProgress({.tutorialShown = true});
    TutorialProgress::tutorialStage = stage;
    GameRun run;
    run.Start("short", 20);
    run.RunTo(30);
    for (const auto& line : run.trace.Lines("event"))
      EXPECT_NE(line["name"].get<std::string>().rfind("TutorialControl.", 0), 0u) << "stage " << stage;
  }
}

TEST_F(GameFlow, AGuidedTutorialMovesThroughEveryStageAsTheFoodsRunDown) {
  testing::SetProgress({.tutorialShown = true});  // the stand-in below plays the tutorial's part
  TutorialProgress::tutorialStage = 2;
  StageAdvancer::finishedHeard = 0;
  GameRun run([](World& w) { w.CreateObject("Tutorial").AddComponent<StageAdvancer>(); });
  run.Start("tutorial", 20);
  run.RunTo(30);
  EXPECT_EQ(run.Times("TutorialControl.OnAim"), Seconds({8}));         // 15 left
  EXPECT_EQ(run.Times("TutorialControl.OnHeight"), Seconds({14}));     // 9 left
  EXPECT_EQ(run.Times("TutorialControl.OnGameEnder"), Seconds({18}));  // 5 left
  EXPECT_EQ(run.Times("TutorialControl.OnAssetNum"), Seconds({23, 24}));
  EXPECT_EQ(StageAdvancer::finishedHeard, 2);
}

TEST_F(GameFlow, ALeftoverStageWithNoTutorialInTheSceneReachesNoOne) {
  TutorialProgress::tutorialStage = 6;  // a tutorial completed earlier in the run
  testing::SetProgress({.tutorialShown = true});
  StageAdvancer::finishedHeard = 0;
  {
    GameRun tutorial([](World& w) { w.CreateObject("Tutorial").AddComponent<StageAdvancer>(); });
    tutorial.Start("tutorial", 20);
    tutorial.RunTo(5);
  }
  GameRun run;
  run.Start("short", 20);
  run.RunTo(30);
  EXPECT_EQ(run.Times("TutorialControl.OnAssetNum"), Seconds({23, 24}));
  EXPECT_EQ(StageAdvancer::finishedHeard, 0) << "the tutorial of the earlier scene is gone";
}

TEST_F(GameFlow, TheRestartClearsTowerPiecesAndSwitchesTheSpawnerAndAimLineOffAndOn) {
  std::vector<std::string> journal;
  GameRun run([&journal](World& w) {
    w.FindByName("Asset Spawner")->AddComponent<ActivityProbe>(&journal);
    w.FindByName("Flick Power Display")->AddComponent<ActivityProbe>(&journal);
    for (int i = 0; i < 2; ++i)
      Tower::Of(w).TakeIn(w.CreateObject("tower piece"));
    GameObject& live = w.CreateObject("live piece");
    live.SetTag("Asset");
    live.AddComponent<MoveByTouch>();
  });
  run.Start("short", 20);
  run.world.FindByName("Flick Power Display")->SetActive(true);  // already on when the game starts
  run.RunTo(3.5);
  EXPECT_EQ(Tower::Of(run.world).PieceCount(), 0u);
  EXPECT_TRUE(run.world.FindAllWithTag("StuckAsset").empty());
  EXPECT_EQ(run.world.FindAllWithTag("Asset").size(), 1u);
  EXPECT_EQ(Tower::Of(run.world).LivePieceCount(), 1u) << "the live piece is not food left from before";
  EXPECT_EQ(journal, (std::vector<std::string>{"Flick Power Display on at 0", "Flick Power Display off at 3",
                                               "Asset Spawner on at 3", "Flick Power Display on at 3"}));
}

TEST_F(GameFlow, LeavingTheSceneDropsWhatWasStillToCome) {
  struct Case {
    const char* name;
    double leaveAt;
    int next;  // scene loaded then
    std::vector<double> clearScreen, zeroTurns;
  };
  const Case cases[] = {
      {"to the menu before the restart", 1.5, kMenuScene, {}, {}},
      {"replayed before the restart", 1.5, kGameScene, {4.5}, {}},
      {"to the menu while the end is pending", 25, kMenuScene, {3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedState();
    GameRun run;
    run.Start("short", 20);
    run.RunTo(c.leaveAt);
    run.world.LoadSceneNow(c.next);
    run.RunTo(c.leaveAt + 5);
    EXPECT_EQ(run.LogTimes("Clear Screen"), c.clearScreen);
    EXPECT_EQ(run.Times("TurnCounter.OnZeroTurns"), c.zeroTurns);
    EXPECT_EQ(run.Times("GameManager.OnGameStart").size(), c.next == kGameScene ? 2u : 1u);
  }
}

}  // namespace
}  // namespace tt
