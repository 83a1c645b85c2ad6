// The game-over screen as it is drawn: nothing of it before the end of a game, the panel with its
// message band once it has grown, and the curtain colour over the whole screen after it is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "localisation/menu_english.h"
#include "localisation/menu_localiser.h"
#include "menus/game_over_screen.h"
#include "menus/in_game_settings.h"
#include "platform/engine/world.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/render/pixels.h"
#include "platform/assets/png_picture.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/services/recording_games_client.h"
#include "scenes/game_over_objects.h"
#include "scenes/look_palette.h"
#include "support/pixel_checks.h"
#include "support/progress.h"
#include "support/shared_state.h"

namespace tt {
namespace {

// A pixel of the 540 x 960 frame, by its distance from the bottom-left (as the canvas counts).
RgbaPixel At(const RgbaImage& frame, int x, int yUp) {
  return PixelAt(frame, x, frame.height - 1 - yUp);
}

class GameOverLook : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    MenuLocaliser::stringCollection = Menu_ENGLISH::terms;
    testing::SetGame({.mode = GameMode::Short, .resultHeight = 3.5f});
    std::string error;
    auto backend = CreateOffscreenBackend(540, 960, &error);
    ASSERT_TRUE(backend) << error;
    auto font = Font::Load(&error);
    ASSERT_TRUE(font) << error;
    render = &world.AddSystem<RenderSystem>(std::move(backend), std::move(font));
    render->drawEveryFrame = false;
    world.Build([](World& w) {
      InGameSettings& settings = w.CreateObject("Settings").AddComponent<InGameSettings>();
      AddGameOverScreen(w, settings);
    });
  }
  void TearDown() override { Screen::Reset(); }

  RgbaImage DrawAfter(double seconds, const char* pngEnv) {
    const double end = world.clock().time + seconds;
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(1.0 / 60);
    render->CaptureNextFrame();
    world.RunFrame(1.0 / 60);
    std::optional<RgbaImage> frame = render->TakeCapture();
    if (!frame) {
      ADD_FAILURE() << "no frame was captured";
      return {};
    }
    if (const char* out = std::getenv(pngEnv))  // to look at it
      WritePngPicture(out, *frame, nullptr);
    return *frame;
  }

  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  World world;
  RenderSystem* render = nullptr;
};

// The panel stands 10 units above the centre of the 540 x 960 canvas and is 456 x 600 units large.
constexpr int kCardLeftEdgeX = 60, kPanelMiddleY = 490;       // inside the card, left of every text
constexpr int kHeaderX = 72, kHeaderY = 490 + 300 - 22 - 56;  // in the message band, left of the text

TEST_F(GameOverLook, ThePanelGrowsIntoViewAndTheCurtainCoversTheScreenAfterLeaving) {
  const RgbaImage before = DrawAfter(0.2, "TT_GAME_OVER_BEFORE_PNG");
  const RgbaPixel background = At(before, 10, 10);
  EXPECT_EQ(At(before, kCardLeftEdgeX, kPanelMiddleY), background) << "the hidden panel shows nothing";
  EXPECT_EQ(At(before, 270, 480), background) << "the hidden panel shows nothing, even at its centre";

  events::GameOverScreen::OnGameOver.Raise();
  const RgbaImage shown = DrawAfter(1.0, "TT_GAME_OVER_SHOWN_PNG");
  EXPECT_TRUE(testing::ColorNear(At(shown, kCardLeftEdgeX, kPanelMiddleY), look::kPaper, 4));
  EXPECT_TRUE(testing::ColorNear(At(shown, kHeaderX, kHeaderY), look::kCoral, 4));
  EXPECT_NE(At(shown, 10, 10), background) << "the veil dims the game around the panel";
  EXPECT_FALSE(testing::ColorNear(At(shown, 10, 10), GameOverScreen::kCurtainColor, 4))
      << "no curtain before leaving";

  events::GameOverScreen::OnTweenOut.Raise();
  const RgbaImage left = DrawAfter(1.0, "TT_GAME_OVER_LEFT_PNG");
  struct Probe {
    const char* where;
    int x, y;
  };
  for (const Probe& p :
       {Probe{"bottom-left corner", 2, 2}, Probe{"top-right corner", 537, 957},
        Probe{"on the card", kCardLeftEdgeX, kPanelMiddleY}, Probe{"on the band", kHeaderX, kHeaderY}})
    EXPECT_TRUE(testing::ColorNear(At(left, p.x, p.y), GameOverScreen::kCurtainColor, 4)) << p.where;
}

}  // namespace
}  // namespace tt
