// The menu's parked panels stay out of sight on every window shape, and look the same size in view.
#include <gtest/gtest.h>

#include "menus/panel_room.h"
#include "platform/engine/world.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace tt {
namespace {

// The park distance is multiplied by k, but the panel's half size is not, since the content keeps
// its size. In the landscape case the near edge must reach 1707 / 2 = 853.5, so k times the
// distance has to be at least 853.5 + 270 = 1123.5. The small tolerance only absorbs float
// rounding.
TEST(PanelRoom, AParkedPanelsNearEdgeLiesBeyondTheCanvasOnEveryShape) {
  const Vec2 half{270, 480};
  struct Case {
    const char* shape;
    Vec2 canvas;
  };
  const Case cases[] = {{"9:16", {540, 960}},       {"19.5:9", {540, 1170}}, {"21:9", {540, 1260}},
                        {"landscape", {1707, 960}}, {"tablet", {720, 960}},  {"very wide", {4000, 960}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const float k = PanelRoom::ScaleFor(c.canvas, half);
    EXPECT_GE(k, 1.0f);
    EXPECT_GE(k * PanelRoom::kParkDistance - half.x, c.canvas.x / 2 - 1e-3) << "left and right";
    EXPECT_GE(k * PanelRoom::kParkDistance - half.y, c.canvas.y / 2 - 1e-3) << "above and below";
  }
  EXPECT_EQ(PanelRoom::ScaleFor({540, 960}, half), 1.0f) << "a phone keeps the distances as they are";
}

TEST(PanelRoom, TheContentKeepsItsSizeWhileTheParentGrows) {
  // Set before the world is built, so that the first frame already sees a landscape window, where
  // the parent has to grow.
  Screen::SetSize(1920, 1080);
  World world;
  GameObject *parent = nullptr, *content = nullptr;
  world.Build([&](World& w) {
    GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    parent = &w.CreateObject("Panels");
    parent->SetParent(&canvas);
    PanelRoom& room = parent->AddComponent<PanelRoom>();
    GameObject& panel = w.CreateObject("Panel");
    panel.SetParent(parent);
    content = &w.CreateObject("Content");
    content->SetParent(&panel);
    // Only listed contents are under test: this one is a grandchild of the scaled parent, and its
    // lossy scale includes that growth.
    room.contents.push_back(*content);
  });
  world.RunFrame(0.02);
  EXPECT_GT(parent->transform().localScale.x, 1.0f);
  EXPECT_NEAR(content->transform().lossyScale().x, 1.0f, 1e-5);
  EXPECT_NEAR(content->transform().lossyScale().y, 1.0f, 1e-5);
  // Puts the shared screen size back for later tests, and shows that the scale is worked out again
  // after the start.
  Screen::Reset();
  world.RunFrame(0.02);
  EXPECT_EQ(parent->transform().localScale.x, 1.0f) << "follows the window back";
}

}  // namespace
}  // namespace tt
