// The pointer at the end-game button, in the real game scene with the real pointer: while it shows, the
// fan stays folded and a swipe throws the waiting piece; the button it points at stands out of the fan,
// on the screen, uncovered, right above the arrow, and pressing it there ends the game; afterwards the
// button goes back under the toggle, hidden again outside endless games. At every window shape.
#include <gtest/gtest.h>

#include <string>

#include "app/mode_start.h"
#include "core/events.h"
#include "core/static_data.h"
#include "gameplay/tower.h"
#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/button.h"
#include "platform/ui/button_finder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "scenes/scenes.h"
#include "support/progress.h"
#include "support/scene_run.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"
#include "support/window_shapes.h"

namespace tt {
namespace {

class EndGamePointer : public testing::AtWindowShape {};

struct Game : testing::SceneRun {
  // A press that goes down at `from`, moves there over a few frames, and goes up at `to`.
  void Drag(Vec2 from, Vec2 to) {
    Pointer::Press(world, from);
    for (int i = 1; i <= 4; ++i) {
      world.RunFrame(1.0 / 60);
      Pointer::Move(world, from + (to - from) * (static_cast<float>(i) / 4));
    }
    Pointer::Release(world, to);
    world.RunFrame(1.0 / 60);
    world.RunFrame(1.0 / 60);
  }
  Vec2 OnScreen(const GameObject& o) const {
    return Canvas::Of(o)->CanvasToScreen(o.transform().position().xy());
  }
};

TEST_P(EndGamePointer, WhileItShowsSwipesThrowAndTheButtonItPointsAtIsThereToPress) {
  struct Case {
    const char* name;
    const char* mode;
    double askAt;   // when the tutorial asks for the pointer; < 0: the first endless game shows it itself
    double showAt;  // a moment when the pointer shows
    double goneAt;  // a moment when it has faded and the button is back
  };
  const Case cases[] = {
      {"the tutorial's request in a short game", "short", 4, 5.5, 10.5},
      {"the first endless game", "endless", -1, 5.5, 12.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ResetSharedState();
    ASSERT_TRUE(PrepareGameMode(c.mode));
    testing::SetProgress({.tutorialShown = true});
    Game game;
    game.world.LoadSceneNow(kGameScene);
    World& world = game.world;
    if (c.askAt >= 0) {
      game.RunTo(c.askAt);
      events::EndlessModeExplain::OnDisplayEndGameExplain.Raise();
    }
    game.RunTo(c.showAt);
    ASSERT_TRUE(Tower::Of(world).canMove()) << "a piece waits on the pad";
    EXPECT_FALSE(InGameSettings::settingsOpen) << "the pointer leaves the fan folded";

    // The button stands out of the fan, where a press reaches it, with the arrow right under it.
    GameObject& endGame = *world.FindByName("End Game Button");
    const GameObject& toggle = *world.FindByName("Settings Toggle");
    EXPECT_TRUE(endGame.activeInHierarchy());
    EXPECT_NEAR(endGame.transform().localPosition.x, -InGameSettings::kItemSpacing, 0.5f);
    const ButtonPress press = FindButtonToPress(world, "End Game Button");
    ASSERT_NE(press.button, nullptr) << press.why;
    EXPECT_NE(press.button->gameObject().name(), toggle.name());
    const float unit = Canvas::Of(endGame)->ScaleFactor();
    const Vec2 button = game.OnScreen(endGame);
    const Vec2 arrow = game.OnScreen(*world.FindByName("End Game Pointer"));
    EXPECT_NEAR(arrow.x, button.x, 1) << "the arrow stands right under the button";
    EXPECT_LT(arrow.y, button.y);
    EXPECT_GT(arrow.y, button.y - 90 * unit);
    // The text under it stays whole on the screen.
    const auto* card = world.FindByName("End Game Explain")->GetComponent<UIRect>();
    for (const Vec2 corner : {card->localMin(), card->localMax()}) {
      const Vec2 at =
          Canvas::Of(card->gameObject())
              ->CanvasToScreen(card->transform().TransformPoint(Vec3(corner.x, corner.y, 0)).xy());
      EXPECT_GE(at.x, 0);
      EXPECT_LE(at.x, Screen::size().x);
      EXPECT_GE(at.y, 0);
      EXPECT_LE(at.y, Screen::size().y);
    }

    // A swipe from the waiting piece throws it.
    const GameObject* piece = world.FindWithTag("Asset");
    ASSERT_NE(piece, nullptr);
    const Vec2 from = Camera::Main(world)->WorldToScreenPoint(piece->transform().position()).xy();
    game.Drag(from, from + Vec2{0.3f * Screen::size().x, 0.35f * Screen::size().y});
    EXPECT_EQ(game.trace.RaiseTimes("InputControl.OnShoot").size(), 1u) << "the swipe was ignored";

    // After the pointer the button is back under the toggle, hidden outside endless games.
    game.RunTo(c.goneAt);
    EXPECT_EQ(endGame.transform().localPosition.x, 0);
    EXPECT_EQ(endGame.activeSelf(), std::string(c.mode) == "endless");
    EXPECT_FALSE(InGameSettings::settingsOpen);
  }
}

TEST_P(EndGamePointer, PressingTheButtonItPointsAtEndsTheGame) {
  ASSERT_TRUE(PrepareGameMode("short"));
  testing::SetProgress({.tutorialShown = true});
  Game game;
  game.world.LoadSceneNow(kGameScene);
  game.RunTo(4);
  events::EndlessModeExplain::OnDisplayEndGameExplain.Raise();
  game.RunTo(5);
  const ButtonPress press = FindButtonToPress(game.world, "End Game Button");
  ASSERT_NE(press.button, nullptr) << press.why;
  game.Drag(press.screen, press.screen);
  EXPECT_EQ(game.trace.RaiseTimes("TurnCounter.OnZeroTurns").size(), 1u);
  EXPECT_TRUE(game.trace.RaiseTimes("InputControl.OnShoot").empty()) << "a press on a button is not a throw";
}

// A finite game that the button has ended is over: when its food runs out afterwards (the spawner still
// counts its attempts behind the card), it is not ended, posted and counted a second time.
TEST_P(EndGamePointer, AGameTheButtonEndedIsNotEndedAgainWhenItsFoodRunsOut) {
  ASSERT_TRUE(PrepareGameMode("short"));
  testing::SetProgress({.tutorialShown = true});
  Game game;
  game.world.LoadSceneNow(kGameScene);
  game.RunTo(4);
  events::EndlessModeExplain::OnDisplayEndGameExplain.Raise();
  game.RunTo(5);
  const ButtonPress press = FindButtonToPress(game.world, "End Game Button");
  ASSERT_NE(press.button, nullptr) << press.why;
  game.Drag(press.screen, press.screen);
  ASSERT_EQ(game.trace.RaiseTimes("GameOverScreen.OnGameOver").size(), 1u);
  for (int attempt = 0; attempt < 25; ++attempt)
    events::TurnCounter::OnDecreaseTurns.Raise();
  game.RunTo(12);
  EXPECT_EQ(game.trace.RaiseTimes("TurnCounter.OnZeroTurns").size(), 1u);
  EXPECT_EQ(game.trace.RaiseTimes("GameOverScreen.OnGameOver").size(), 1u);
  EXPECT_EQ(game.trace.RaiseTimes("HighscorePoster.OnPostHighscore").size(), 1u);
}

// The player opens the fan while the button peeks out, and folds it again: the button moves with the
// fan, and the peek takes it back out when the fan has folded, while the pointer still shows.
TEST_P(EndGamePointer, TheFanOpenedAndFoldedMeanwhileLeavesTheButtonWhereThePointerIs) {
  ASSERT_TRUE(PrepareGameMode("short"));
  testing::SetProgress({.tutorialShown = true});
  Game game;
  game.world.LoadSceneNow(kGameScene);
  GameObject& endGame = *game.world.FindByName("End Game Button");
  Button& toggle = *game.world.FindByName("Settings Toggle")->GetComponent<Button>();
  game.RunTo(4);
  events::EndlessModeExplain::OnDisplayEndGameExplain.Raise();
  game.RunTo(5);
  toggle.Click();
  game.RunTo(5.7);
  EXPECT_TRUE(InGameSettings::settingsOpen);
  EXPECT_NEAR(endGame.transform().localPosition.x, -4 * InGameSettings::kItemSpacing, 0.5f);
  const Vec2 arrow = game.OnScreen(*game.world.FindByName("End Game Pointer"));
  EXPECT_NEAR(arrow.x, game.OnScreen(endGame).x, 1) << "the arrow follows the button into the fan";
  toggle.Click();
  game.RunTo(7);
  EXPECT_FALSE(InGameSettings::settingsOpen);
  EXPECT_NEAR(endGame.transform().localPosition.x, -InGameSettings::kItemSpacing, 0.5f);
  game.RunTo(10.5);
  EXPECT_EQ(endGame.transform().localPosition.x, 0);
  EXPECT_FALSE(endGame.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, EndGamePointer,
                         ::testing::Values(Vec2{540, 960}, Vec2{411, 960}, Vec2{768, 1024}, Vec2{1280, 720}),
                         testing::WindowShapeName);

}  // namespace
}  // namespace tt
