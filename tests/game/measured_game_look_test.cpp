// What the player sees at the end of a measured game, at every window shape: the game-over card keeps
// out of the way while the bar measures, so the bar and its count are in view; the count stands whole on
// the screen; the win screen that follows has its words in the chosen language and a way back to the
// menu; a bar that finds the tower fallen still ends the game with the win; and a bar that rises out of
// view without a win lets the game-over card come after all.
#include <gtest/gtest.h>

#include <string>

#include "app/mode_start.h"
#include "core/events.h"
#include "core/static_data.h"
#include "gameplay/asset_spawner.h"
#include "gameplay/tower.h"
#include "localisation/menu_english.h"
#include "localisation/menu_german.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/render/screen.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/button.h"
#include "platform/ui/button_finder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "scenes/scenes.h"
#include "scoring/check_height.h"
#include "scoring/constant_height_check.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"
#include "support/window_shapes.h"

namespace tt {
namespace {

class MeasuredGameLook : public testing::AtWindowShape {};

// Scene 2 with its spawner taken out: the test ends the game itself, over a tower of its own.
struct MeasuredGame {
  explicit MeasuredGame(const char* language) {
    RegisterScenes(world.scenes());
    world.AddSystem<PointerSystem>();
    world.AddSystem<UISystem>();
    world.AddSystem<PhysicsSystem>();
    PrepareGameMode("short");
    testing::SetProgress({.language = language, .tutorialShown = true});
    world.LoadSceneNow(kMeasuredGameScene);
    world.RemoveComponent(*world.FindByName("Asset Spawner")->GetComponent<AssetSpawner>());
    world.RunFrame(1.0 / 60);
  }
  // A piece held still with its bottom `above` the platform's top (on it at 0), as a tower piece at rest.
  GameObject& TowerPiece(float height, float above = 0) {
    GameObject& p = world.CreateObject("Tower Piece");
    p.transform().localPosition = {1.2f, ConstantHeightCheck::kHeightZero + above + height / 2, 0};
    p.AddComponent<Rigidbody2D>().SetGravityScale(0);
    p.AddComponent<BoxCollider2D>(Vec2{1, height});
    return p;
  }
  void Frame() { world.RunFrame(1.0 / 60); }
  float CardScale() const { return world.FindByName("Game Over Holder")->transform().localScale.x; }
  // The rectangle of a UI object lies whole on the screen.
  bool OnScreen(const char* name) const {
    const auto* rect = world.FindByName(name)->GetComponent<UIRect>();
    const Canvas* canvas = Canvas::Of(rect->gameObject());
    for (const Vec2 corner : {rect->localMin(), rect->localMax()}) {
      const Vec2 at =
          canvas->CanvasToScreen(rect->transform().TransformPoint(Vec3(corner.x, corner.y, 0)).xy());
      if (at.x < 0 || at.y < 0 || at.x > Screen::size().x || at.y > Screen::size().y) return false;
    }
    return true;
  }

  testing::TraceCapture trace;
  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  World world;
};

TEST_P(MeasuredGameLook, TheCardWaitsWhileTheBarMeasuresThenTheWinScreenShowsInTheChosenLanguage) {
  struct Case {
    const char* language;
    std::string menuWord;
  };
  for (const Case& c :
       {Case{"English", Menu_ENGLISH::MENU_BUTTON}, Case{"German", Menu_GERMAN::MENU_BUTTON}}) {
    SCOPED_TRACE(c.language);
    testing::ResetSharedState();
    MeasuredGame game(c.language);
    game.TowerPiece(2);
    events::TurnCounter::OnZeroTurns.Raise();  // the food has run out
    ASSERT_EQ(game.trace.RaiseTimes("GameOverScreen.OnGameOver").size(), 1u);
    int countShown = 0;
    for (int frame = 0; frame < 60 * 10 && game.trace.RaiseTimes("WinState.OnWin").empty(); ++frame) {
      game.Frame();
      ASSERT_LT(game.CardScale(), 0.01f) << "the game-over card hides the bar at frame " << frame;
      const std::string count =
          game.world.FindByName("Measuring Bar Count")->GetComponent<TextLabel>()->text();
      if (count.empty()) continue;
      ++countShown;
      ASSERT_TRUE(game.OnScreen("Measuring Bar Count Card")) << "the count " << count << " leaves the screen";
    }
    EXPECT_GT(countShown, 30) << "the count showed as the bar rose through the tower";
    ASSERT_EQ(game.trace.RaiseTimes("WinState.OnWin").size(), 1u);
    game.Frame();
    EXPECT_LT(game.CardScale(), 0.01f) << "the win screen takes the game-over card's place";
    const GameObject& menu = *game.world.FindByName("Win Menu Button");
    ASSERT_TRUE(menu.activeInHierarchy());
    bool worded = false;
    for (const GameObject* child : menu.children())
      if (const auto* label = child->GetComponent<TextLabel>())
        worded = worded || label->text() == c.menuWord;
    EXPECT_TRUE(worded) << "the win screen's menu button shows its word";
    const ButtonPress press = FindButtonToPress(game.world, "Win Menu Button");
    ASSERT_NE(press.button, nullptr) << press.why;
    press.button->Click();
    EXPECT_EQ(game.trace.RaiseTimes("GameOverScreen.OnTweenOut").size(), 1u) << "it leaves for the menu";
  }
}

// The tower fell before the food ran out: the bar meets nothing, stops just above the platform (the top
// of the world when nothing stands there), and the win shows as in any measured game.
TEST_P(MeasuredGameLook, ABarThatFindsTheTowerFallenStopsAboveThePlatformAndTheWinShows) {
  MeasuredGame game("English");
  events::TurnCounter::OnZeroTurns.Raise();  // nothing stands on the platform
  for (int frame = 0; frame < 60 * 10 && game.trace.RaiseTimes("WinState.OnWin").empty(); ++frame) {
    game.Frame();
    ASSERT_LT(game.CardScale(), 0.01f) << "the game-over card stays away at frame " << frame;
  }
  ASSERT_EQ(game.trace.RaiseTimes("WinState.OnWin").size(), 1u) << "the win never showed";
  const GameObject& bar = *game.world.FindByName("Measuring Bar");
  EXPECT_GT(bar.transform().position().y, ConstantHeightCheck::kHeightZero);
  EXPECT_LT(bar.transform().position().y, ConstantHeightCheck::kHeightZero + 0.5f);
  game.Frame();
  EXPECT_LT(game.CardScale(), 0.01f);
  EXPECT_NE(FindButtonToPress(game.world, "Win Menu Button").button, nullptr) << "its buttons can be pressed";
}

// Something stands far above the view (nothing the bar could reach while it is seen): the bar rises out
// of view without a win, and the game-over card comes after all.
TEST_P(MeasuredGameLook, ABarThatRisesOutOfViewWithoutAWinLetsTheCardCome) {
  MeasuredGame game("English");
  while (game.world.clock().time < 3.5)  // past the start of the game, which clears the tower
    game.Frame();
  Tower::Of(game.world).TakeIn(game.TowerPiece(1, 60));
  events::TurnCounter::OnZeroTurns.Raise();
  double cameAt = -1;
  const double end = game.world.clock().time;
  while (game.world.clock().time < end + 30 && cameAt < 0) {
    game.Frame();
    if (game.CardScale() > 0.99f) cameAt = game.world.clock().time - end;
  }
  ASSERT_GT(cameAt, 0) << "the game-over card never came";
  EXPECT_TRUE(CheckHeight::measuring) << "the bar still rises, out of view";
  EXPECT_TRUE(game.trace.RaiseTimes("WinState.OnWin").empty());
  EXPECT_NE(FindButtonToPress(game.world, "Menu Button").button, nullptr) << "its buttons can be pressed";
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, MeasuredGameLook,
                         ::testing::Values(Vec2{540, 960}, Vec2{444, 960}, Vec2{411, 960}, Vec2{768, 1024}),
                         testing::WindowShapeName);

}  // namespace
}  // namespace tt
