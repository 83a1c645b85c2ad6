// Every word on every screen is drawn inside the rectangle made for it, in both languages: a caption
// wider than its box runs over the rounded ends of its button, or off its card (a German text is often
// the longer one). Each label is drawn once
// as it is and once hidden; the pixels that differ are its own, and their bounding box must stay within
// the label's rectangle on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/events.h"
#include "core/game_mode_settings.h"
#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "localisation/terms.h"
#include "platform/engine/game_object.h"
#include "platform/input/pointer.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/button_finder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"
#include "scenes/scenes.h"
#include "support/progress.h"
#include "support/scene_run.h"
#include "support/shared_state.h"

namespace tt {
namespace {

struct PixelBox {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // x1, y1 inclusive
  bool empty() const { return x1 < x0; }
};

// The box of the pixels that differ between the two frames.
PixelBox Changed(const RgbaImage& with, const RgbaImage& without) {
  PixelBox box;
  for (int y = 0; y < with.height; ++y)
    for (int x = 0; x < with.width; ++x) {
      const std::uint8_t* a = with.At(x, y);
      const std::uint8_t* b = without.At(x, y);
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 24) continue;
      box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
      box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
    }
  return box;
}

class LabelsWithinTheirBoxes : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    std::string error;
    auto backend = CreateOffscreenBackend(540, 960, &error);
    ASSERT_TRUE(backend) << error;
    auto font = Font::Load(&error);
    ASSERT_TRUE(font) << error;
    render = &run.world.AddSystem<RenderSystem>(std::move(backend), std::move(font));
    render->drawEveryFrame = false;
    testing::SetProgress({.language = std::string(GetParam()), .tutorialShown = true});
  }
  void TearDown() override {
    Screen::Reset();
    testing::ResetSharedState();
  }

  RgbaImage Draw() {
    render->CaptureNextFrame();
    run.world.RunFrame(0);
    std::optional<RgbaImage> frame = render->TakeCapture();
    EXPECT_TRUE(frame) << "no frame was captured";
    return frame ? *frame : RgbaImage();
  }

  void Press(Terms term) {
    const ButtonPress press = FindButtonToPress(run.world, MenuLocaliser::GetText(term));
    ASSERT_TRUE(press.button) << press.why;
    Pointer::Press(run.world, press.screen);
    Pointer::Release(run.world, press.screen);
  }

  // Checks every UI label drawn now; `where` names the screen in the messages.
  void CheckEveryLabel(const std::string& where) {
    Draw();
    int measured = 0;
    for (TextLabel* label : TextLabel::All(run.world)) {
      GameObject& object = label->gameObject();
      const UIRect* rect = object.GetComponent<UIRect>();
      const Canvas* canvas = Canvas::Of(object);
      if (!label->enabled || label->text().empty() || label->color.a < 0.5f || !rect || !canvas) continue;
      const RgbaImage with = Draw();
      label->enabled = false;
      const RgbaImage without = Draw();
      label->enabled = true;
      const PixelBox drawn = Changed(with, without);
      if (drawn.empty()) continue;  // hidden behind something, or off the screen's edge
      ++measured;
      const Vec2 a =
          canvas->CanvasToScreen(object.transform().TransformPoint(Vec3(rect->localMin().x, rect->localMin().y, 0)).xy());
      const Vec2 b =
          canvas->CanvasToScreen(object.transform().TransformPoint(Vec3(rect->localMax().x, rect->localMax().y, 0)).xy());
      // A letter's soft edge may spill a pixel or two, and an outline its own width.
      const float slack = 2 + label->outlineWidth * canvas->ScaleFactor();
      const float left = std::min(a.x, b.x) - slack, right = std::max(a.x, b.x) + slack;
      // Screen points count upwards from the bottom; the frame's rows run down from the top.
      const float rows = float(with.height);
      const float top = rows - std::max(a.y, b.y) - slack, bottom = rows - std::min(a.y, b.y) + slack;
      EXPECT_TRUE(drawn.x0 >= left && drawn.x1 + 1 <= right && drawn.y0 >= top && drawn.y1 + 1 <= bottom)
          << where << ": '" << label->text() << "' (" << object.name() << ") is drawn over x " << drawn.x0
          << ".." << drawn.x1 + 1 << ", y " << drawn.y0 << ".." << drawn.y1 + 1 << ", its box is x " << left
          << ".." << right << ", y " << top << ".." << bottom;
    }
    EXPECT_GT(measured, 0) << where << ": no label was measured";
  }

  testing::SceneRun run;
  RenderSystem* render = nullptr;
};

TEST_P(LabelsWithinTheirBoxes, EveryPanelOfTheMenu) {
  StaticData::SaveData();  // the menu reads the progress again as it opens
  run.world.LoadSceneNow(kMenuScene);
  run.RunTo(2.5);
  CheckEveryLabel("menu");
  for (const Terms open : {Terms::PLAY_BUTTON, Terms::SETTINGS_BUTTON, Terms::CREDITS_BUTTON}) {
    Press(open);
    run.RunTo(run.world.clock().time + 2);
    CheckEveryLabel(MenuLocaliser::GetText(open));
    Press(Terms::BACK_BUTTON);
    run.RunTo(run.world.clock().time + 2);
  }
}

TEST_P(LabelsWithinTheirBoxes, TheGameAndItsEnd) {
  testing::SetGame({.mode = GameMode::Short});
  GameModeSettings::assets = 20;
  run.world.LoadSceneNow(kGameScene);
  run.RunTo(5);
  CheckEveryLabel("game");
  events::TurnCounter::OnZeroTurns.Raise();
  run.RunTo(run.world.clock().time + 3);
  CheckEveryLabel("game over");
}

TEST_P(LabelsWithinTheirBoxes, TheFirstEndlessGamesExplanation) {
  testing::SetProgress({.endlessModeExplained = false});
  testing::SetGame({.mode = GameMode::Endless});
  GameModeSettings::assets = 0;
  run.world.LoadSceneNow(kGameScene);
  run.RunTo(6);  // the welcome, the infinite food and the pointer at the end-game button all show
  CheckEveryLabel("endless explanation");
}

TEST_P(LabelsWithinTheirBoxes, ThePromotionalTitles) {
  run.world.LoadSceneNow(kPromoScene);
  run.RunTo(19);  // the title and the download button over the closed curtain
  CheckEveryLabel("promotional titles");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LabelsWithinTheirBoxes, ::testing::Values("English", "German"));

}  // namespace
}  // namespace tt
