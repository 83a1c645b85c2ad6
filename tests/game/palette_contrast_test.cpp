// Every text the player reads and every picture on a button stands out from what is behind it, measured
// on the drawn frames as a player sees them: 4.5:1 for pictures and small text, 3:1 for text of 24 px
// and more on a 540 x 960 screen (the WCAG figures). Each label or picture is drawn once as it is and
// once hidden; the pixels that differ are its own, and the contrast of their cores against the same
// pixels without them is the figure.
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
#include "platform/assets/png_picture.h"
#include "platform/engine/game_object.h"
#include "platform/input/pointer.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/services/local_games_client.h"
#include "platform/ui/button.h"
#include "platform/ui/button_finder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "scenes/scenes.h"
#include "services/gpgs_ids.h"
#include "support/progress.h"
#include "support/scene_run.h"
#include "support/shared_state.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const std::uint8_t* p) {
  return 0.2126 * Linear(p[0]) + 0.7152 * Linear(p[1]) + 0.0722 * Linear(p[2]);
}
double Contrast(const std::uint8_t* a, const std::uint8_t* b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a label's glyph cores: of the pixels its drawing changes, the upper tenth (the edges
// of letters blend into the ground and are left out, as a reader's eye leaves them out).
std::optional<double> GlyphContrast(const RgbaImage& with, const RgbaImage& without) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i + 3 < with.pixels.size(); i += 4) {
    const std::uint8_t* a = &with.pixels[i];
    const std::uint8_t* b = &without.pixels[i];
    if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 12) continue;
    ratios.push_back(Contrast(a, b));
  }
  if (ratios.size() < 20) return std::nullopt;  // too little drawn to judge (a hidden or clipped label)
  std::sort(ratios.begin(), ratios.end());
  return ratios[ratios.size() * 9 / 10];
}

constexpr float kLargeTextPixels = 24;

class PaletteContrast : public ::testing::Test {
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
  }
  void TearDown() override { Screen::Reset(); }

  // A frame of no time, so that nothing moves between the drawings of one screen.
  RgbaImage Draw() {
    render->CaptureNextFrame();
    run.world.RunFrame(0);
    std::optional<RgbaImage> frame = render->TakeCapture();
    EXPECT_TRUE(frame) << "no frame was captured";
    return frame ? *frame : RgbaImage();
  }

  void Press(Terms term) { Press(MenuLocaliser::GetText(term)); }
  void Press(const std::string& textOrName) {
    const ButtonPress press = FindButtonToPress(run.world, textOrName);
    ASSERT_TRUE(press.button) << press.why;
    Pointer::Press(run.world, press.screen);
    Pointer::Release(run.world, press.screen);
  }

  static bool Under(const GameObject& object, const GameObject* within) {
    for (const GameObject* o = &object; o; o = o->parent())
      if (o == within) return true;
    return within == nullptr;
  }

  // Measures every label drawn now (only those under `within`, when given: a screen in front of a
  // dimmed one); `where` names the screen in the messages.
  void CheckEveryLabel(const std::string& where, const GameObject* within = nullptr) {
    // The first frame drawn after frames that were not is drawn before the measuring starts: under
    // ctest (a process of its own) the first one differed from the next in the parked title's place.
    const RgbaImage settled = Draw();
    if (const char* folder = std::getenv("TT_CONTRAST_PNG_DIR"))  // to look at it
      WritePngPicture(std::string(folder) + "/" + where + ".png", settled, nullptr);
    int measured = 0;
    const std::vector<TextLabel*> labels = TextLabel::All(run.world);
    for (TextLabel* label : labels) {
      if (!label->enabled || label->text().empty() || !Under(label->gameObject(), within)) continue;
      const Canvas* canvas = Canvas::Of(label->gameObject());
      const float pixels = label->fontSize * (canvas ? canvas->ScaleFactor() : 1.0f);
      const RgbaImage with = Draw();
      label->enabled = false;
      const RgbaImage without = Draw();
      label->enabled = true;
      const std::optional<double> contrast = GlyphContrast(with, without);
      if (!contrast) continue;
      ++measured;
      const double needed = pixels >= kLargeTextPixels ? 3.0 : 4.5;
      EXPECT_GE(*contrast, needed) << where << ": '" << label->text() << "' (" << label->gameObject().name()
                                   << ", " << pixels << " px)";
    }
    EXPECT_GT(measured, 0) << where << ": no label was measured";
  }

  static bool HasWords(const GameObject& object) {
    if (object.GetComponent<TextLabel>()) return true;
    for (const GameObject* child : object.children())
      if (HasWords(*child)) return true;
    return false;
  }

  // The images that make up the picture of a button without words: what it draws over its face, not
  // the face or the ring (the button's own image).
  static void PictureParts(GameObject& object, const GameObject& button, std::vector<Image*>& parts) {
    for (GameObject* child : object.children()) {
      if (!child->activeInHierarchy()) continue;
      if (child->GetComponent<Button>()) continue;  // a button of its own, measured as one
      if (child->name() == button.name() + " Face") continue;
      if (Image* image = child->GetComponent<Image>(); image && image->enabled) parts.push_back(image);
      PictureParts(*child, button, parts);
    }
  }

  // Measures the picture of every button on screen now; returns how many were measured.
  int CheckEveryPicture(const std::string& where, const GameObject* within = nullptr) {
    Draw();
    int measured = 0;
    const std::vector<Button*> buttons = Button::All(run.world);
    for (Button* button : buttons) {
      GameObject& object = button->gameObject();
      if (!object.activeInHierarchy() || !Under(object, within) || HasWords(object)) continue;
      std::vector<Image*> parts;
      PictureParts(object, object, parts);
      if (parts.empty()) continue;
      const RgbaImage with = Draw();
      for (Image* part : parts)
        part->enabled = false;
      const RgbaImage without = Draw();
      for (Image* part : parts)
        part->enabled = true;
      const std::optional<double> contrast = GlyphContrast(with, without);
      if (!contrast) continue;
      ++measured;
      EXPECT_GE(*contrast, 4.5) << where << ": the picture of " << object.name();
    }
    return measured;
  }

  testing::SceneRun run;
  RenderSystem* render = nullptr;
};

TEST_F(PaletteContrast, EveryPanelOfTheMenu) {
  testing::SetProgress({.tutorialShown = true});
  StaticData::SaveData();  // the menu reads the progress again as it opens
  run.world.LoadSceneNow(kMenuScene);
  run.RunTo(2.5);
  CheckEveryLabel("menu");
  EXPECT_EQ(CheckEveryPicture("menu"), 2) << "the leaderboards' and the achievements' pictures";
  struct Panel {
    const char* name;
    Terms open;
    int pictures;  // buttons without words on it
  };
  for (const Panel& panel :
       {Panel{"play", Terms::PLAY_BUTTON, 0}, Panel{"settings", Terms::SETTINGS_BUTTON, 1},
        Panel{"credits", Terms::CREDITS_BUTTON, 0}}) {
    Press(panel.open);
    run.RunTo(run.world.clock().time + 2);
    CheckEveryLabel(panel.name);
    EXPECT_EQ(CheckEveryPicture(panel.name), panel.pictures)
        << panel.name << ": the sound switch on settings";
    Press(Terms::BACK_BUTTON);
    run.RunTo(run.world.clock().time + 2);
  }
}

TEST_F(PaletteContrast, TheGameItsFanAndItsEnd) {
  testing::SetProgress({.tutorialShown = true});
  testing::SetGame({.mode = GameMode::Short});
  GameModeSettings::assets = 20;
  run.world.LoadSceneNow(kGameScene);
  run.RunTo(5);
  CheckEveryLabel("game");
  EXPECT_EQ(CheckEveryPicture("game"), 1) << "the settings toggle's picture";
  // The fan open: home, replay and sound beside the toggle.
  const ButtonPress toggle = FindButtonToPress(run.world, "Settings Toggle");
  ASSERT_TRUE(toggle.button) << toggle.why;
  Pointer::Press(run.world, toggle.screen);
  Pointer::Release(run.world, toggle.screen);
  run.RunTo(run.world.clock().time + 1.5);
  EXPECT_EQ(CheckEveryPicture("game-fan"), 4) << "the toggle's, home's, replay's and the sound switch's";
  Pointer::Press(run.world, toggle.screen);
  Pointer::Release(run.world, toggle.screen);
  run.RunTo(run.world.clock().time + 1.5);
  events::TurnCounter::OnZeroTurns.Raise();
  run.RunTo(run.world.clock().time + 3);
  CheckEveryLabel("game-over");
  EXPECT_EQ(CheckEveryPicture("game-over"), 2) << "the leaderboards' and the achievements' pictures";
}

TEST_F(PaletteContrast, TheEndOfAnEndlessGameIsATickThatReads) {
  testing::SetProgress({.tutorialShown = true, .endlessModeExplained = true});
  testing::SetGame({.mode = GameMode::Endless});
  GameModeSettings::assets = 0;
  run.world.LoadSceneNow(kGameScene);
  run.RunTo(5);
  const ButtonPress toggle = FindButtonToPress(run.world, "Settings Toggle");
  ASSERT_TRUE(toggle.button) << toggle.why;
  Pointer::Press(run.world, toggle.screen);
  Pointer::Release(run.world, toggle.screen);
  run.RunTo(run.world.clock().time + 1.5);
  EXPECT_EQ(CheckEveryPicture("endless-fan"), 5) << "the four of a game's fan and the end of an endless game";
}

TEST_F(PaletteContrast, TheGamesServiceScreens) {
  // The offline client's own screens, opened by the menu's buttons, with scores and an unlock to show.
  testing::TempFolder folder;
  LocalGamesClient client{folder.path()};
  client.ReportScore(412, GPGSIds::leaderboard_short, {});
  client.ReportScore(250, GPGSIds::leaderboard_short, {});
  client.UnlockAchievement(GPGSIds::achievement_short_and_sweet, {});
  ScopedPlatformContext games{&run.store, &client};
  testing::SetProgress({.tutorialShown = true});
  StaticData::SaveData();
  run.world.LoadSceneNow(kMenuScene);
  run.RunTo(2.5);
  for (const char* screen : {"Leaderboards", "Achievements"}) {
    Press(std::string(screen) + " Button");
    run.RunTo(run.world.clock().time + 1);
    const GameObject* shown = run.world.FindByName(std::string(screen) + " Screen");
    ASSERT_TRUE(shown && shown->activeInHierarchy()) << screen << " did not open";
    CheckEveryLabel(screen, shown);
    EXPECT_EQ(CheckEveryPicture(screen, shown), 1) << screen << ": the close button's cross";
    Press(std::string(screen) + " Screen Close");
    run.RunTo(run.world.clock().time + 1);
  }
}

}  // namespace
}  // namespace tt
