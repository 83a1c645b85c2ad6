// The game camera slides into place and zooms with the tower, except while the tutorial runs.
#include <gtest/gtest.h>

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

TEST_F(CameraZoom, KeepsItsSizeWhileTheTutorialRuns) {
  testing::SetProgress({.tutorialShown = false});
  ConstantHeightCheck::viewHeight = 4;
  events::AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
  testing::SetProgress({.tutorialShown = true});  // the tutorial has ended in this game: the next spawn zooms
  events::AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
}

// The game scene's camera on phone shapes: the size follows the tower's height as always, and on a window
// narrower than 9:16 it grows just enough that the pad's left edge and the platform's right edge stay in
// view; a wider window shows more around the field.
TEST(CameraFieldWidth, TheFieldStaysInViewOnEveryWindowShape) {
  struct Case {
    const char* name;
    int width, height;
    float towerHeight;
    float size;  // the visible half height
  };
  const Case cases[] = {
      {"9:16, no tower", 540, 960, 0, 5},
      {"19.5:9", 444, 960, 0, 2.8125f * 960 / 444},
      {"20:9", 432, 960, 0, 2.8125f * 960 / 432},
      {"21:9", 412, 960, 0, 2.8125f * 960 / 412},
      {"21:9 with a tower that needs more", 412, 960, 4, 7},
      {"landscape", 960, 540, 0, 5},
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
    EXPECT_NEAR(cam->HalfExtents().y, c.size, 1e-3);
    const float padLeft = field.padCentre.x - field.padSize.x / 2;
    const float platformRight = field.platformCentre.x + field.platformSize.x / 2;
    EXPECT_GE(cam->WorldToViewportPoint({padLeft, field.padCentre.y, 0}).x, 0);
    EXPECT_LE(cam->WorldToViewportPoint({platformRight, field.platformCentre.y, 0}).x, 1);
    EXPECT_EQ(cam->orthographicSize, CameraControl::ZoomFor(c.towerHeight)) << "the height rule is kept";
  }
  Screen::Reset();
}

}  // namespace
}  // namespace tt
