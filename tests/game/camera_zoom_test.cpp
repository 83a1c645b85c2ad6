// The game camera slides into place and zooms with the tower; while the tutorial runs, only once the
// tower grows behind the HUD.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/events.h"
#include "core/static_data.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "presentation/camera_control.h"
#include "scenes/game_play_field.h"
#include "scoring/constant_height_check.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

class CameraZoom : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    world.Build([this](World& w) {
      GameObject& o = w.CreateObject("Main Camera");
      o.SetTag("MainCamera");
      o.transform().localPosition = {0, 3, -10};  // placed above its working place in the scene
      cam = &o.AddComponent<Camera>();
      cam->orthographicSize = 5;
      o.AddComponent<CameraControl>();
    });
  }
  void RunFor(double seconds) {
    const double end = world.clock().time + seconds;
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(1.0 / 60);
  }
  World world;
  Camera* cam = nullptr;
};

TEST_F(CameraZoom, SlidesInAndZoomsToTheMeasuredHeight) {
  testing::TraceCapture trace;
  testing::SetProgress({.tutorialShown = true});
  RunFor(5.1);
  EXPECT_EQ(cam->gameObject().transform().localPosition, Vec3(0, 0, -10));
  ConstantHeightCheck::viewHeight = 8;
  events::AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 9);  // a tower of 8 shows 18 units
  EXPECT_EQ(trace.Logs().back(), "9");
}

TEST_F(CameraZoom, KeepsItsSizeWhileTheTutorialRunsUntilTheTowerGrowsBehindTheHud) {
  testing::SetProgress({.tutorialShown = false});
  RunFor(5.1);  // in its working place, the view's top at y = 5
  ConstantHeightCheck::viewHeight = 4;  // the top piece reaches y = 1
  events::AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
  ConstantHeightCheck::viewHeight = 7.5f;  // it reaches y = 4.5, behind the cards along the top
  events::AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, CameraControl::ZoomFor(7.5f));
  ConstantHeightCheck::viewHeight = 1;  // fallen: the tutorial's view does not narrow again
  events::AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, CameraControl::ZoomFor(7.5f));
  ConstantHeightCheck::viewHeight = 4;
  testing::SetProgress({.tutorialShown = true});  // the tutorial has ended in this game: the next spawn zooms
  events::AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
}

// The game scene's camera on phone shapes: the size follows the tower's height as always, and on a window
// too narrow to show the field it grows just enough that the pad's left edge and a piece standing at
// either end of the platform stay 5 % of the width inside the screen; a wider window shows more around
// the field.
TEST(CameraFieldWidth, TheFieldStaysInViewWithAMarginOnEveryWindowShape) {
  struct Case {
    const char* name;
    int width, height;
    float towerHeight;
    bool grown;  // the view is wider than the height rule gives, to show the field
  };
  const Case cases[] = {
      {"9:16", 540, 960, 0, true},          {"19.5:9", 444, 960, 0, true},
      {"20:9", 432, 960, 0, true},          {"21:9", 412, 960, 0, true},
      {"21:9 with a tall tower", 412, 960, 6, false},
      {"1080x1920", 1080, 1920, 0, true},   {"landscape 16:9", 960, 540, 0, false},
      {"landscape 21:9", 2520, 1080, 0, false},
  };
  const PlayFieldLayout& field = GamePlayField();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.width, c.height);
    World world;
    world.Build(AddPlayField);
    Camera* cam = Camera::Main(world);
    ASSERT_NE(cam, nullptr);
    cam->orthographicSize = CameraControl::ZoomFor(c.towerHeight);
    cam->transform().localPosition = CameraControl::kWorkingPlace;
    EXPECT_EQ(cam->HalfExtents().y > CameraControl::ZoomFor(c.towerHeight) + 1e-3f, c.grown);
    const float padLeft = field.padCentre.x - field.padSize.x / 2;
    const float platformLeft = field.platformCentre.x - field.platformSize.x / 2 - 0.5f;
    const float platformRight = field.platformCentre.x + field.platformSize.x / 2 + 0.5f;
    const float y = field.platformCentre.y;
    const float left = std::min(cam->WorldToViewportPoint({padLeft, field.padCentre.y, 0}).x,
                                cam->WorldToViewportPoint({platformLeft, y, 0}).x);
    const float right = cam->WorldToViewportPoint({platformRight, y, 0}).x;
    EXPECT_GE(left, 0.05f - 1e-4f);
    EXPECT_LE(right, 0.95f + 1e-4f);
    // A view that grows grows just enough: the field's nearer edge is at the margin, not inside it.
    if (c.grown) {
      EXPECT_NEAR(std::min(left, 1 - right), 0.05f, 1e-3f);
    }
    EXPECT_EQ(cam->orthographicSize, CameraControl::ZoomFor(c.towerHeight)) << "the height rule is kept";
  }
  Screen::Reset();
}

}  // namespace
}  // namespace tt
