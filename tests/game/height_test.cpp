// The tower's height: measured every 0.25 s from the tower pieces, rounded, shown, and kept as the
// game's best height even when the tower falls apart.
#include <gtest/gtest.h>

#include "core/current_game.h"
#include "core/events.h"
#include "core/number_text.h"
#include "core/static_data.h"
#include "gameplay/tower.h"
#include "localisation/menu_english.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/world.h"
#include "scoring/best_height_tracker.h"
#include "scoring/constant_height_check.h"
#include "support/shared_state.h"

namespace tt {
namespace {

TEST(HeightText, RoundingAndNumberText) {
  struct Case {
    float raw;
    const char* shown;
  };
  // The first two values are exact in binary and lie halfway between two hundredths. They round to
  // the even one: 212.5 goes down to 212, 237.5 up to 238. Rounding halves upwards would give 2.13
  // for the first.
  const Case cases[] = {{2.125f, "2.12"},  {2.375f, "2.38"}, {0, "0"},      {3.5f, "3.5"},
                        {12.35f, "12.35"}, {8.0f, "8"},      {0.004f, "0"}, {7.456f, "7.46"}};
  for (const Case& c : cases)
    EXPECT_EQ(NumberText(ConstantHeightCheck::RoundHeight(c.raw)), c.shown) << c.raw;
}

class TowerHeight : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    MenuLocaliser::stringCollection = Menu_ENGLISH::terms;
    world.Build([this](World& w) {
      GameObject& checker = w.CreateObject("checker");
      label = &checker.AddComponent<TextLabel>();
      checker.AddComponent<ConstantHeightCheck>().text = *label;
      GameObject& marker = w.CreateObject("marker");
      // The zero of the height scale: a piece at y = 4.5 measures 4.5 + 3.5 = 8.
      marker.transform().localPosition = {0, -3.5f, 0};
      BestHeightTracker& tracker = marker.AddComponent<BestHeightTracker>();
      number = &w.CreateObject("number").AddComponent<TextLabel>();
      best = &w.CreateObject("best").AddComponent<TextLabel>();
      tracker.text = *number;
      tracker.bestText = *best;
    });
  }
  // The piece has no collider or body, so its position alone gives its height, and it stays where
  // the test puts it.
  GameObject& Piece(float y) {
    GameObject& p = world.CreateObject("piece");
    Tower::Of(world).TakeIn(p);
    p.transform().localPosition = {1, y, 0};
    return p;
  }
  void RunFor(double seconds) {
    const double end = world.clock().time + seconds;
    // The small margin keeps rounding in the summed frame times from adding a frame.
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(1.0 / 60);
  }
  World world;
  TextLabel *label = nullptr, *number = nullptr, *best = nullptr;
};

TEST_F(TowerHeight, ATowerThatFallsApartKeepsItsBestHeight) {
  // A frame of no length starts the components without advancing the clock, so the label still
  // shows its opening 0.00. The first measurement replaces that with 0.
  world.RunFrame(0);
  EXPECT_EQ(label->text(), "height:  0.00");
  RunFor(0.25);
  EXPECT_EQ(label->text(), "height:  0");
  Piece(-3.6f);  // below the zero of the scale: counts nothing
  GameObject& top = Piece(4.5f);
  RunFor(0.25);
  EXPECT_EQ(label->text(), "height:  8");
  EXPECT_EQ(ConstantHeightCheck::viewHeight, 8);
  EXPECT_EQ(CurrentGame::HighestY(), 8);
  EXPECT_EQ(number->text(), "8");
  EXPECT_EQ(best->text(), "best: 8");
  // Gives the marker time to travel before its position is checked.
  RunFor(0.6);
  EXPECT_NEAR(world.FindByName("marker")->transform().position().y, 5, 1e-4);  // 8 - 3

  // -1 + 3.5 = 2.5: the label follows the tower down while the highest value stays at 8.
  top.transform().localPosition.y = -1.0f;  // the tower collapses to 2.5
  RunFor(0.25);
  EXPECT_EQ(label->text(), "height:  2.5");
  EXPECT_EQ(CurrentGame::HighestY(), 8);
  // This event stores the best height, not the current 2.5, and also ends the measuring.
  events::ConstantHeightCheck::OnSaveHeight.Raise();
  EXPECT_EQ(CurrentGame::Result().height, 8);
  top.transform().localPosition.y = 10;
  // Long enough for several measurements: were they still running, the label would show 13.5.
  RunFor(1);
  EXPECT_EQ(label->text(), "height:  2.5");  // measuring has stopped
}

}  // namespace
}  // namespace tt
