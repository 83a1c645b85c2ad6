// The UI canvas: how its reference size of 540 x 960 units meets screens of other sizes, how anchored
// rectangles follow the window, and where a rectangle is hit once moved, turned or scaled.
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace tt {
namespace {

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvasObject = &world.CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override { Screen::Reset(); }
  UIRect& Add(const char* name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 anchored,
              Vec2 size) {
    GameObject& o = world.CreateObject(name);
    o.SetParent(&parent);
    UIRect& r = o.AddComponent<UIRect>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.sizeDelta = size;
    r.SetAnchoredPosition(anchored);
    return r;
  }
  // The screen pixel where the rectangle's pivot is drawn.
  Vec2 PivotOnScreen(UIRect& r) { return canvas->CanvasToScreen(r.transform().position().xy()); }

  World world;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, TheReferenceSizeFitsEveryScreenWhole) {
  struct Case {
    int w, h;
    float scale;  // pixels per unit
    Vec2 size;    // canvas units
  };
  const Case cases[] = {
      {540, 960, 1, {540, 960}},
      {1080, 1920, 2, {540, 960}},                 // a high-DPI phone: the same layout, twice the pixels
      {720, 960, 1, {720, 960}},                   // wider: room at the sides
      {540, 1200, 1, {540, 1200}},                 // taller: room at the top and bottom
      {1920, 1080, 1.125f, {1920 / 1.125f, 960}},  // landscape desktop: the height decides
  };
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas->size().x, c.size.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(canvas->size().y, c.size.y, 1e-3) << c.w << "x" << c.h;
    // A distance of 85 units (the settings fan's spacing) is 85 scaled pixels everywhere.
    EXPECT_NEAR(canvas->CanvasToScreen({85, 0}).x - canvas->CanvasToScreen({0, 0}).x, 85 * c.scale, 1e-3);
  }
}

TEST_F(CanvasTest, AnchoredRectanglesStayWithTheirCornerWhenTheWindowChanges) {
  UIRect& topRight = Add("Settings", *canvasObject, {1, 1}, {1, 1}, {-70, -70}, {90, 90});
  UIRect& bottomCentre = Add("Height", *canvasObject, {0.5f, 0}, {0.5f, 0}, {0, 80}, {400, 60});
  UIRect& stretched = Add("Curtain", *canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{540, 960}, Case{1080, 1920}, Case{800, 960}, Case{1920, 1080}}) {
    Screen::SetSize(c.w, c.h);
    for (UIRect* r : {&topRight, &bottomCentre, &stretched})
      r->FollowParent();  // as each frame does
    const float s = canvas->ScaleFactor();
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_NEAR(PivotOnScreen(topRight).x, c.w - 70 * s, 1e-2) << what;
    EXPECT_NEAR(PivotOnScreen(topRight).y, c.h - 70 * s, 1e-2) << what;
    EXPECT_NEAR(PivotOnScreen(bottomCentre).x, c.w / 2.0f, 1e-2) << what;
    EXPECT_NEAR(PivotOnScreen(bottomCentre).y, 80 * s, 1e-2) << what;
    EXPECT_EQ(topRight.anchoredPosition(), (Vec2{-70, -70})) << what;
    EXPECT_NEAR(stretched.size().x, canvas->size().x, 1e-3) << what;
    EXPECT_NEAR(stretched.size().y, canvas->size().y, 1e-3) << what;
  }
}

TEST_F(CanvasTest, LocalAndAnchoredPositionsAreTwoViewsOfOnePlace) {
  UIRect& panel = Add("Panel", *canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  UIRect& item = Add("Item", panel.gameObject(), {1, 0}, {1, 0}, {-50, 40}, {60, 60});
  // The item's anchor is the panel's bottom-right corner, 200 right and 150 down from its pivot.
  EXPECT_EQ(item.transform().localPosition, (Vec3{150, -110, 0}));
  // A tween of the local x (the settings fan) moves the anchored x by the same amount.
  item.transform().localPosition.x -= 85;
  EXPECT_EQ(item.anchoredPosition(), (Vec2{-135, 40}));
  // Parking the panel 1000 units up takes its children along, off the screen.
  panel.transform().localPosition = {0, 1000, 0};
  EXPECT_GT(PivotOnScreen(item).y, 960);
  // Changing the anchors keeps the anchored position and moves the item to the new anchor.
  item.anchorMin = item.anchorMax = {0, 1};
  EXPECT_EQ(item.anchoredPosition(), (Vec2{-135, 40}));
  EXPECT_EQ(item.transform().localPosition, (Vec3{-200 - 135, 150 + 40, 0}));
}

TEST_F(CanvasTest, HitTestingFollowsPlaceTurnAndScale) {
  UIRect& parent = Add("Parent", *canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {10, 10});
  UIRect& button = Add("Button", parent.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
  // Screen pixels of canvas points (canvas scale 1: the centre of the screen is (270, 480)).
  auto at = [](float x, float y) { return Vec2{270 + x, 480 + y}; };
  struct Case {
    const char* what;
    std::function<void()> setUp;
    Vec2 point;
    bool inside;
  };
  const Case cases[] = {
      {"centre", [] {}, at(100, 0), true},
      {"right edge", [] {}, at(149, 19), true},
      {"just outside", [] {}, at(151, 0), false},
      {"above", [] {}, at(100, 21), false},
      {"turned a quarter: tall now", [&] { button.transform().localRotation = 90; }, at(100, 45), true},
      {"turned a quarter: no longer wide", [&] { button.transform().localRotation = 90; }, at(140, 0), false},
      {"parent scaled up",
       [&] {
         parent.transform().localScale = {2, 2, 1};
       },
       at(100 + 90, 0), true},
      {"shrunk to nothing",
       [&] {
         parent.transform().localScale = {0, 0, 1};
       },
       at(100, 0), false},
      {"pivot at the left edge",
       [&] {
         button.pivot = {0, 0.5f};
       },
       at(190, 0), true},
  };
  for (const Case& c : cases) {
    button.transform().localRotation = 0;
    button.pivot = {0.5f, 0.5f};
    parent.transform().localScale = {1, 1, 1};
    c.setUp();
    EXPECT_EQ(button.ContainsScreenPoint(c.point), c.inside) << c.what;
  }
  // On a screen twice as dense, the same canvas point is hit at twice the pixel distance.
  Screen::SetSize(1080, 1920);
  EXPECT_TRUE(button.ContainsScreenPoint({540 + 2 * 140, 960}));
  EXPECT_FALSE(button.ContainsScreenPoint({540 + 140, 960 + 2 * 30}));
}

}  // namespace
}  // namespace tt
