// The swipe hint shows a swipe a player can copy: pressing where the hand presses and letting go where
// it lets go lands the waiting piece on the platform, at every window shape.
#include <gtest/gtest.h>

#include <string>

#include "app/mode_start.h"
#include "core/tutorial_progress.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/trigger_animator.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"
#include "support/shared_state.h"
#include "support/window_shapes.h"
#include "tutorial/tutorial_control.h"

namespace tt {
namespace {

class SwipeHint : public ::testing::TestWithParam<Vec2> {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  }
  void TearDown() override {
    Screen::Reset();
    testing::ResetSharedState();
  }
};

// The hand's fingertip on the screen, at `seconds` of the game.
Vec2 FingertipAt(World& world, double seconds) {
  while (world.clock().time + 1e-9 < seconds)
    world.RunFrame(1.0 / 60);
  const GameObject* hand = world.FindByName("Swipe Hand");
  const Canvas* canvas = hand ? Canvas::Of(*hand) : nullptr;
  if (!hand || !canvas) return {-1, -1};
  return canvas->CanvasToScreen(hand->transform().position().xy());
}

TEST_P(SwipeHint, CopyingTheHandLandsTheWaitingPieceOnThePlatform) {
  ASSERT_TRUE(PrepareGameMode("tutorial"));
  World world;
  RegisterScenes(world.scenes());
  world.AddSystem<PointerSystem>();
  world.AddSystem<UISystem>();
  world.AddSystem<PhysicsSystem>();
  world.LoadSceneNow(kGameScene);

  // Stage 1 begins at 3 s and its clip loops every 2.8 s: in its second loop the hand presses on the
  // piece (waiting on the pad by then) from 0 to 0.45 s and has let go from 1.35 s on.
  const Vec2 press = FingertipAt(world, 3 + 2.8 + 0.2);
  ASSERT_EQ(TutorialProgress::tutorialStage, 1);
  ASSERT_TRUE(Tower::Of(world).canMove()) << "the piece waits at rest";
  const GameObject* piece = Tower::Of(world).LivePiece();
  ASSERT_NE(piece, nullptr);
  const Camera* camera = Camera::Main(world);
  const Vec3 pieceOnScreen = camera->WorldToScreenPoint(piece->transform().position());
  // The hand presses on the piece, unless the piece stands so near the edge that the hint, kept on
  // screen, has to stand beside it.
  const float edge = 40 * Canvas::Of(*world.FindByName("Swipe Hand"))->ScaleFactor();
  if (pieceOnScreen.x > edge && pieceOnScreen.x < Screen::size().x - edge) {
    EXPECT_NEAR(press.x, pieceOnScreen.x, 2);
    EXPECT_NEAR(press.y, pieceOnScreen.y, 2);
  }

  const Vec2 release = FingertipAt(world, 3 + 2.8 + 1.7);
  ASSERT_TRUE(Tower::Of(world).canMove());
  Pointer::Press(world, press);
  for (int i = 1; i <= 6; ++i) {  // a finger takes a few frames
    world.RunFrame(1.0 / 60);
    Pointer::Move(world, press + (release - press) * (static_cast<float>(i) / 6));
  }
  Pointer::Release(world, release);
  const double thrownAt = world.clock().time;
  world.RunFrame(1.0 / 60);
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(world.FindByName("Swipe Hint")->transform().localScale.x, 0)
      << "the hint never chases a piece in flight";
  while (world.clock().time < thrownAt + 4 && Tower::Of(world).PieceCount() == 0)
    world.RunFrame(1.0 / 60);
  EXPECT_EQ(Tower::Of(world).PieceCount(), 1u) << "the copied swipe missed the platform";
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, SwipeHint,
                         ::testing::Values(Vec2{540, 960}, Vec2{720, 1600}, Vec2{1280, 720}, Vec2{768, 1024}),
                         testing::WindowShapeName);

}  // namespace
}  // namespace tt
