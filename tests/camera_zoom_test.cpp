// The game camera slides into place and zooms with the tower, except while the tutorial runs.
#include <gtest/gtest.h>

#include "core/static_data.h"
#include "gameplay/asset_spawner.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "presentation/camera_control.h"
#include "scoring/constant_height_check.h"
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
  StaticData::tutorialShown = true;
  RunFor(5.1);
  EXPECT_EQ(cam->gameObject().transform().localPosition, Vec3(0, 0, -10));
  ConstantHeightCheck::viewHeight = 8;
  AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 9);  // a tower of 8 shows 18 units
  EXPECT_EQ(trace.Logs().back(), "9");
}

TEST_F(CameraZoom, KeepsItsSizeWhileTheTutorialRuns) {
  StaticData::tutorialShown = false;
  ConstantHeightCheck::viewHeight = 4;
  AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
  StaticData::tutorialShown = true;  // the tutorial has ended in this game: the next spawn zooms
  AssetSpawner::OnSpawnAsset.Raise();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
}

}  // namespace
}  // namespace tt
