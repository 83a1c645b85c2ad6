// A high-DPI window: 540 x 960 points whose renderer has twice the pixels each way. The game lays out,
// draws its words and takes its clicks in the renderer's pixels: a click given in window points through
// SDL's event path lands on the button under it, and words are rasterised at the pixels they take, not
// drawn at the points' size and scaled up (which would blur them).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/window_loop.h"
#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "localisation/terms.h"
#include "platform/engine/game_object.h"
#include "platform/input/sdl_event_translator.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/button_finder.h"
#include "platform/ui/text_label.h"
#include "scenes/scenes.h"
#include "support/progress.h"
#include "support/scene_run.h"
#include "support/shared_state.h"

namespace tt {
namespace {

constexpr PixelSize kPoints{540, 960};

// The menu, drawn by the offscreen renderer at `pixels`.
struct MenuAt {
  explicit MenuAt(PixelSize pixels) {
    testing::ResetSharedState();
    testing::SetProgress({.tutorialShown = true});
    StaticData::SaveData();  // the menu reads the progress again as it opens
    std::string error;
    auto backend = CreateOffscreenBackend(pixels.width, pixels.height, &error);
    EXPECT_TRUE(backend) << error;
    auto font = Font::Load(&error);
    EXPECT_TRUE(font) << error;
    render = &run.world.AddSystem<RenderSystem>(std::move(backend), std::move(font));
    render->drawEveryFrame = false;
    run.world.LoadSceneNow(kMenuScene);
    run.RunTo(2.5);
  }
  ~MenuAt() { Screen::Reset(); }

  RgbaImage Draw() {
    render->CaptureNextFrame();
    run.world.RunFrame(0);
    std::optional<RgbaImage> frame = render->TakeCapture();
    EXPECT_TRUE(frame) << "no frame was captured";
    return frame ? *frame : RgbaImage();
  }

  // The pixels of the label showing `words`: how many it covers fully (its colour within a few
  // levels) and how many only in part, its edges.
  struct Ink {
    int core = 0;
    int edge = 0;
  };
  Ink InkOf(const std::string& words) {
    TextLabel* label = nullptr;
    for (TextLabel* l : TextLabel::All(run.world))
      if (l->enabled && l->text() == words) label = l;
    EXPECT_TRUE(label) << "no label shows '" << words << "'";
    if (!label) return {};
    Draw();  // the first frame after frames that were not drawn
    const RgbaImage with = Draw();
    label->enabled = false;
    const RgbaImage without = Draw();
    label->enabled = true;
    const auto byte = [](float c) { return static_cast<int>(std::lround(c * 255)); };
    const int ink[3] = {byte(label->color.r), byte(label->color.g), byte(label->color.b)};
    Ink found;
    for (std::size_t i = 0; i + 3 < with.pixels.size(); i += 4) {
      int changed = 0, fromInk = 0;
      for (int c = 0; c < 3; ++c) {
        changed += std::abs(with.pixels[i + c] - without.pixels[i + c]);
        fromInk += std::abs(with.pixels[i + c] - ink[c]);
      }
      if (changed < 12) continue;
      (fromInk <= 12 ? found.core : found.edge) += 1;
    }
    return found;
  }

  testing::SceneRun run;
  RenderSystem* render = nullptr;
};

TEST(HighDpi, AClickInWindowPointsPressesTheButtonUnderIt) {
  const PixelSize pixels{kPoints.width * 2, kPoints.height * 2};
  MenuAt menu(pixels);
  EXPECT_EQ(Screen::width(), pixels.width);
  EXPECT_EQ(Screen::height(), pixels.height);
  const ButtonPress play = FindButtonToPress(menu.run.world, MenuLocaliser::GetText(Terms::PLAY_BUTTON));
  ASSERT_TRUE(play.button) << play.why;
  // Where it sits in a 540 x 960 window, in twice the pixels: in the upper half.
  EXPECT_GT(play.screen.y, pixels.height / 2.0f);

  // SDL gives the mouse in window points from the top-left.
  const int x = static_cast<int>(play.screen.x / 2),
            y = static_cast<int>((pixels.height - play.screen.y) / 2);
  SdlEventTranslator translator;
  const auto space = [&] { return PointerSpace{pixels, kPoints}; };
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    WindowEvent out;
    ASSERT_TRUE(translator.Translate(e, space, out));
    ASSERT_TRUE(DeliverInput(menu.run.world, out));
    menu.run.world.RunFrame(1.0 / 60);
  }
  menu.run.RunTo(menu.run.world.clock().time + 2);
  // The mode panel is in front: its short game can be pressed.
  const ButtonPress shortGame =
      FindButtonToPress(menu.run.world, MenuLocaliser::GetText(Terms::SHORT_GAME_NAME));
  EXPECT_TRUE(shortGame.button) << "the click did not open the mode panel: " << shortGame.why;
}

TEST(HighDpi, WordsAreRasterisedAtTheRenderersPixels) {
  const std::string words = MenuLocaliser::GetText(Terms::PLAY_BUTTON);
  MenuAt::Ink once, twice;
  {
    MenuAt menu(kPoints);
    once = menu.InkOf(MenuLocaliser::GetText(Terms::PLAY_BUTTON));
  }
  {
    MenuAt menu({kPoints.width * 2, kPoints.height * 2});
    twice = menu.InkOf(MenuLocaliser::GetText(Terms::PLAY_BUTTON));
  }
  ASSERT_GT(once.core, 50) << "too little of '" << words << "' was drawn to judge";
  ASSERT_GT(once.edge, 20);
  // Twice the pixels each way: four times the area. A sharp glyph's edge is a pixel wide at any size,
  // so its edge pixels grow as its outline does, twice; a glyph drawn at half the size and scaled up
  // has edges two pixels wide, four times as many.
  const double area = static_cast<double>(twice.core + twice.edge) / (once.core + once.edge);
  const double edges = static_cast<double>(twice.edge) / once.edge;
  EXPECT_NEAR(area, 4.0, 0.6) << "the words are not laid out at twice the pixels";
  EXPECT_LT(edges, 3.0) << "the edges of '" << words << "' grew " << edges << " times: scaled up, not sharp";
}

}  // namespace
}  // namespace tt
