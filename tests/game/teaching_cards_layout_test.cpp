// The teaching cards of a first endless game on fresh progress: the tutorial types its hints while the
// endless explanation shows its welcome texts and the pointer at the end-game button. Every card (and the
// pointer's arrow) that shows at the same moment stands apart from the others and whole on the screen,
// at every window shape, also while the player has the fan open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/mode_start.h"
#include "core/static_data.h"
#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/render/screen.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "scenes/scenes.h"
#include "support/progress.h"
#include "support/scene_run.h"
#include "support/trace_capture.h"
#include "support/window_shapes.h"

namespace tt {
namespace {

class TeachingCards : public testing::AtWindowShape {};

// The pictures that teach, each a card or the arrow.
constexpr const char* kCards[] = {"Tutorial Text Card", "End Game Explain", "End Game Arrow",
                                  "Endless Welcome", "Endless Food"};

struct ScreenBox {
  std::string name;
  Vec2 min, max;
};

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Game : testing::SceneRun {
  // The cards a player sees now: drawn, not faded out, not shrunk to nothing, as boxes of screen pixels.
  std::vector<ScreenBox> Shown() const {
    std::vector<ScreenBox> shown;
    for (const char* name : kCards) {
      const GameObject* o = world.FindByName(name);
      if (!o || !o->activeInHierarchy()) continue;
      const Image* image = o->GetComponent<Image>();
      const UIRect* rect = o->GetComponent<UIRect>();
      if (!image || !image->enabled || image->color.a < 0.05f || !rect) continue;
      const Canvas& canvas = *Canvas::Of(*o);
      const Vec2 a = canvas.CanvasToScreen(
          o->transform().TransformPoint(Vec3(rect->localMin().x, rect->localMin().y, 0)).xy());
      const Vec2 b = canvas.CanvasToScreen(
          o->transform().TransformPoint(Vec3(rect->localMax().x, rect->localMax().y, 0)).xy());
      if (a.x == b.x || a.y == b.y) continue;
      shown.push_back(
          {name, {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
    }
    return shown;
  }
  bool IsShown(const std::string& name) const {
    const auto shown = Shown();
    return std::any_of(shown.begin(), shown.end(), [&](const ScreenBox& b) { return b.name == name; });
  }
  void ExpectApartAndOnScreen(const char* when) const {
    SCOPED_TRACE(when);
    const std::vector<ScreenBox> shown = Shown();
    for (size_t i = 0; i < shown.size(); ++i) {
      const ScreenBox& a = shown[i];
      EXPECT_GE(a.min.x, -0.5f) << a.name;
      EXPECT_GE(a.min.y, -0.5f) << a.name;
      EXPECT_LE(a.max.x, Screen::size().x + 0.5f) << a.name;
      EXPECT_LE(a.max.y, Screen::size().y + 0.5f) << a.name;
      for (size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(Overlap(a, shown[j])) << a.name << " overlaps " << shown[j].name;
    }
  }
};

TEST_P(TeachingCards, AFirstEndlessGameOnFreshProgressShowsEveryCardApart) {
  testing::SetProgress({.language = "English"});
  ASSERT_TRUE(PrepareGameMode("endless"));
  ASSERT_FALSE(StaticData::TutorialShown());
  ASSERT_FALSE(StaticData::EndlessModeExplained());
  Game game;
  game.world.LoadSceneNow(kGameScene);
  // The tutorial types from 3 s; the explanation's pointer shows from 1.5 s and fades from 9.5 s.
  for (const double at : {2.0, 3.5, 4.5, 6.0, 8.0, 9.8, 11.0}) {
    game.RunTo(at);
    game.ExpectApartAndOnScreen(("at " + std::to_string(at) + " s").c_str());
  }
}

TEST_P(TeachingCards, WhileBothShowTheyStayApartAlsoWithTheFanOpen) {
  testing::SetProgress({.language = "English"});
  ASSERT_TRUE(PrepareGameMode("endless"));
  Game game;
  game.world.LoadSceneNow(kGameScene);
  game.RunTo(6);
  ASSERT_TRUE(game.IsShown("Tutorial Text Card")) << "the tutorial's swipe hint shows";
  ASSERT_TRUE(game.IsShown("End Game Explain")) << "the pointer's text shows";
  ASSERT_TRUE(game.IsShown("End Game Arrow"));

  Button& toggle = *game.world.FindByName("Settings Toggle")->GetComponent<Button>();
  toggle.Click();
  for (const double at : {6.1, 6.3, 6.7}) {
    game.RunTo(at);
    game.ExpectApartAndOnScreen(("fan opening or open, at " + std::to_string(at) + " s").c_str());
  }
  EXPECT_TRUE(InGameSettings::settingsOpen);
  toggle.Click();
  for (const double at : {6.9, 7.3, 8.0}) {
    game.RunTo(at);
    game.ExpectApartAndOnScreen(("fan folding or folded, at " + std::to_string(at) + " s").c_str());
  }
  EXPECT_FALSE(InGameSettings::settingsOpen);
  EXPECT_TRUE(game.IsShown("End Game Explain")) << "the pointer's text is back once the fan has folded";
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, TeachingCards,
                         ::testing::Values(Vec2{540, 960}, Vec2{444, 960}, Vec2{411, 960}, Vec2{720, 1600},
                                           Vec2{768, 1024}, Vec2{1280, 720}, Vec2{1080, 1920}),
                         testing::WindowShapeName);

}  // namespace
}  // namespace tt
