// The promotional camera widens its view at a steady 0.4 units of size a second, without limit.
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "presentation/camera_slow_zoom_out.h"

namespace tt {
namespace {

TEST(CameraSlowZoomOut, GrowsAtFourTenthsAUnitASecondAtAnyFrameRateWithoutLimit) {
  for (const int fps : {30, 60, 144}) {
    World world;
    Camera* cam = nullptr;
    world.Build([&](World& w) {
      GameObject& o = w.CreateObject("camera");
      cam = &o.AddComponent<Camera>();
      cam->orthographicSize = 5;
      o.AddComponent<CameraSlowZoomOut>();
    });
    world.RunFrame(0);  // the start: it takes its camera
    for (int i = 0; i < fps * 100; ++i)
      world.RunFrame(1.0 / fps);
    EXPECT_NEAR(cam->orthographicSize, 5 + 0.4f * 100, 1e-2) << fps;
  }
}

TEST(CameraSlowZoomOut, StandsStillWhileInactive) {
  World world;
  Camera* cam = nullptr;
  GameObject* o = nullptr;
  world.Build([&](World& w) {
    o = &w.CreateObject("camera");
    cam = &o->AddComponent<Camera>();
    o->AddComponent<CameraSlowZoomOut>();
  });
  world.RunFrame(0);
  o->SetActive(false);
  for (int i = 0; i < 60; ++i)
    world.RunFrame(1.0 / 60);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5);
}

}  // namespace
}  // namespace tt
