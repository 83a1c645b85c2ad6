// The main camera's conversions between screen pixels, viewport and world, and how it is found.
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace tt {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void TearDown() override { Screen::Reset(); }
  Camera& MakeCamera(Vec3 position, float size, const char* tag = "MainCamera") {
    GameObject& o = world.CreateObject("Main Camera");
    o.SetTag(tag);
    o.transform().localPosition = position;
    Camera& c = o.AddComponent<Camera>();
    c.orthographicSize = size;
    return c;
  }
  World world;
};

void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3) << what;
}

TEST_F(CameraTest, ScreenToWorldAndViewport) {
  struct Case {
    int w, h;       // screen pixels
    Vec3 camera;    // camera position
    float size;     // orthographic size
    Vec3 screen;    // pixels + depth
    Vec3 world;     // expected world point
    Vec3 viewport;  // expected viewport point
  };
  const Case cases[] = {
      // Portrait default: 10 units tall, 5.625 wide; the centre of the screen is the camera's x, y.
      {540, 960, {0, 0, -10}, 5, {270, 480, 10}, {0, 0, 0}, {0.5f, 0.5f, 10}},
      // The bottom-left corner, and the top-right one, with y counted upwards from the bottom.
      {540, 960, {0, 0, -10}, 5, {0, 0, 10}, {-2.8125f, -5, 0}, {0, 0, 10}},
      {540, 960, {0, 0, -10}, 5, {540, 960, 10}, {2.8125f, 5, 0}, {1, 1, 10}},
      // A camera moved and zoomed out: size 9 shows 18 units around its own centre.
      {540, 960, {3, -2, -10}, 9, {540, 0, 10}, {3 + 5.0625f, -11, 0}, {1, 0, 10}},
      // Another depth lands on another plane.
      {540, 960, {0, 0, -10}, 5, {270, 720, 4}, {0, 2.5f, -6}, {0.5f, 0.75f, 4}},
      // A landscape window of twice the pixels: the width follows the aspect.
      {1920, 1080, {0, 0, -10}, 5, {1920, 540, 10}, {5 * 1920.0f / 1080, 0, 0}, {1, 0.5f, 10}},
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    Camera& cam = MakeCamera(c.camera, c.size);
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " at (" +
                             std::to_string(c.screen.x) + ", " + std::to_string(c.screen.y) + ")";
    ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world, "world " + what);
    ExpectNear(cam.ScreenToViewportPoint(c.screen), c.viewport, "viewport " + what);
    // And back: world to screen returns the pixels and the depth in front of the camera.
    ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, "round trip " + what);
    world.Destroy(cam.gameObject());
    world.RunFrame(0.02);
  }
}

TEST_F(CameraTest, TheSameSwipeIsLongerInTheWorldWhenZoomedOutButNotInTheViewport) {
  Camera& cam = MakeCamera({0, 0, -10}, 5);
  const Vec3 a{100, 100, 10}, b{300, 500, 10};
  const float near = Vec3::Distance(cam.ScreenToWorldPoint(a), cam.ScreenToWorldPoint(b));
  const Vec3 viewNear = cam.ScreenToViewportPoint(b) - cam.ScreenToViewportPoint(a);
  cam.orthographicSize = 9;
  const float far = Vec3::Distance(cam.ScreenToWorldPoint(a), cam.ScreenToWorldPoint(b));
  const Vec3 viewFar = cam.ScreenToViewportPoint(b) - cam.ScreenToViewportPoint(a);
  EXPECT_NEAR(far / near, 9.0f / 5.0f, 1e-4);
  EXPECT_EQ(viewNear, viewFar);
}

TEST_F(CameraTest, ANonPositiveSizeNeverDividesByZero) {
  Camera& cam = MakeCamera({0, 0, -10}, 0);
  for (float size : {0.0f, -3.0f}) {
    cam.orthographicSize = size;
    const Vec3 s = cam.WorldToScreenPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << size;
    EXPECT_TRUE(std::isfinite(cam.PixelsPerUnit())) << size;
  }
}

TEST_F(CameraTest, MainIsTheActiveCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(world), nullptr);
  MakeCamera({0, 0, -10}, 5, "Untagged");
  EXPECT_EQ(Camera::Main(world), nullptr);
  Camera& main = MakeCamera({0, 0, -10}, 5);
  EXPECT_EQ(Camera::Main(world), &main);
  main.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
  main.gameObject().SetActive(true);
  EXPECT_EQ(Camera::Main(world), &main);
  world.Destroy(main.gameObject());
  world.RunFrame(0.02);
  EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST(Screen, KeepsTheLastRealSizeWhenTheWindowIsMinimised) {
  Screen::SetSize(1080, 1920);
  Screen::SetSize(0, 0);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  Screen::Reset();
  EXPECT_EQ(Screen::size(), (Vec2{540, 960}));
}

}  // namespace
}  // namespace tt
