// The tutorial's text over a tall tower, in the real game scene: while the top of the tower stands
// behind the text's card, the text and its card turn see-through, so the player sees where the next
// piece lands; a tower whose top is elsewhere (on the platform, or higher up behind nothing) leaves them
// as they were. At several window shapes.
#include <gtest/gtest.h>

#include "core/static_data.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"
#include "support/tutorial_scene.h"
#include "support/window_shapes.h"

namespace tt {
namespace {

class TutorialTextOverTower : public testing::AtWindowShape {};

// The world point seen at the middle of a UI object, shifted by `canvasUnits` up.
Vec3 WorldBehind(const World& world, const GameObject& ui, float canvasUnits) {
  const Canvas& canvas = *Canvas::Of(ui);
  const Vec2 at = ui.transform().position().xy() + Vec2{0, canvasUnits};
  const Vec2 screen = canvas.CanvasToScreen(at);
  Vec3 p = Camera::Main(world)->ScreenToWorldPoint({screen.x, screen.y, 10});
  p.z = 0;
  return p;
}

TEST_P(TutorialTextOverTower, TheTextTurnsSeeThroughOnlyWhileTheTowersTopIsBehindIt) {
  testing::TutorialScene scene;
  scene.Load("tutorial");
  scene.RunTo(5);  // the camera has slid in, "swipe" is typed
  World& world = scene.world;
  const TextLabel& text = *world.FindByName("Tutorial Text")->GetComponent<TextLabel>();
  const GameObject& card = *world.FindByName("Tutorial Text Card");
  const Image& cardImage = *card.GetComponent<Image>();
  ASSERT_FALSE(text.text().empty());
  EXPECT_EQ(text.color.a, 1);
  EXPECT_NEAR(cardImage.color.a, 0.92f, 1e-4);

  // A low tower: its top is on the platform, far below the card.
  GameObject& low = world.CreateObject("Low Piece");
  Tower::Of(world).TakeIn(low);
  low.transform().localPosition = WorldBehind(world, card, -400);
  scene.RunTo(5.5);
  EXPECT_EQ(text.color.a, 1);

  // A piece stuck higher, right behind the card, is the top now.
  GameObject& top = world.CreateObject("Top Piece");
  Tower::Of(world).TakeIn(top);
  top.transform().localPosition = WorldBehind(world, card, 0);
  scene.RunTo(6.5);  // each change settles within a second
  EXPECT_LT(text.color.a, 0.35f);
  EXPECT_LT(cardImage.color.a, 0.35f) << "the card fades with its text";

  // Just above the card's edge, where it would not have started: once see-through, the text stays so,
  // and a top that wobbles there does not make it flicker.
  const float half = card.GetComponent<UIRect>()->size().y / 2;
  top.transform().localPosition = WorldBehind(world, card, half + 45);
  scene.RunTo(7);
  EXPECT_LT(text.color.a, 0.35f);

  // Higher still, the top is behind nothing: the text comes back.
  top.transform().localPosition = WorldBehind(world, card, 200);
  scene.RunTo(8);
  EXPECT_EQ(text.color.a, 1);

  // Coming back down to that same place just above the edge, it does not start.
  top.transform().localPosition = WorldBehind(world, card, half + 45);
  scene.RunTo(8.5);
  EXPECT_EQ(text.color.a, 1);
  EXPECT_NEAR(cardImage.color.a, 0.92f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, TutorialTextOverTower,
                         ::testing::Values(Vec2{540, 960}, Vec2{444, 960}, Vec2{1280, 720}),
                         testing::WindowShapeName);

}  // namespace
}  // namespace tt
