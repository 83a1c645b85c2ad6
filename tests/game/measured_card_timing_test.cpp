// The measured game's game-over card against its bar: the card waits out of sight while the bar still
// measures in view, and grows only once it has stopped or risen out of the view; after a win it never
// shows at all.
#include <gtest/gtest.h>

#include "core/events.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "scoring/check_height.h"
#include "scoring/game_over_after_measuring.h"
#include "support/shared_state.h"

namespace tt {
namespace {

// A camera, the card, the bar and the component that makes the card wait, as the measured scene has them.
struct CardRig {
  CardRig() {
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<Camera>().orthographicSize = 5;  // the view reaches world y 5
    card = &world.CreateObject("Game Over Card");
    bar = &world.CreateObject("Measuring Bar");
    auto& waits = world.CreateObject("Card Waits").AddComponent<GameOverAfterMeasuring>();
    waits.gameOverCard = *card;
    waits.measuringBar = *bar;
    world.RunFrame(kFrame);
  }

  float CardScale() const { return card->transform().localScale.x; }
  // Frames until the card has grown to full size, or -1 if it has not within `seconds`.
  int FramesUntilShown(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      if (CardScale() >= 1) return frame;
      world.RunFrame(kFrame);
    }
    return CardScale() >= 1 ? static_cast<int>(seconds / kFrame) : -1;
  }

  static constexpr double kFrame = 1.0 / 60;
  World world;
  GameObject* card = nullptr;
  GameObject* bar = nullptr;
};

class MeasuredCard : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }
};

TEST_F(MeasuredCard, TheCardWaitsWhileTheBarMeasuresInViewAndGrowsOnceItHasDone) {
  struct Case {
    const char* what;
    bool stopMeasuring;  // the bar stops, in view
    float barRisesTo;    // world y the bar is moved to after two seconds
    bool win;
    bool shows;
  };
  const Case cases[] = {
      {"the bar stops without a win", true, 0, false, true},
      {"the bar rises out of the view still measuring", false, 7, false, true},
      {"the bar is still measuring in view", false, 4, false, false},
      {"a win", true, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ResetSharedState();
    CardRig rig;
    GameObject* bar = rig.bar;
    CheckHeight::measuring = true;
    bar->transform().localPosition = {0, -2, 0};
    events::GameOverScreen::OnGameOver.Raise();
    for (int frame = 0; frame < 120; ++frame) {
      rig.world.RunFrame(CardRig::kFrame);
      ASSERT_LT(rig.CardScale(), 0.001f) << "shown over a bar still measuring, at frame " << frame;
    }
    if (c.win) events::WinState::OnWin.Raise();
    if (c.stopMeasuring) CheckHeight::measuring = false;
    bar->transform().localPosition = {0, c.barRisesTo, 0};
    const int frames = rig.FramesUntilShown(2);
    if (c.shows) {
      ASSERT_GE(frames, 0) << "the card never grew";
      EXPECT_NEAR(frames * CardRig::kFrame, GameOverAfterMeasuring::kGrowSeconds, 3 * CardRig::kFrame) << "it grows at once";
    } else {
      EXPECT_EQ(frames, -1);
      EXPECT_LT(rig.CardScale(), 0.001f);
    }
  }
}

}  // namespace
}  // namespace tt
