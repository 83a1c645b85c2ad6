// Two Worlds side by side in one process (a test beside the game, a bot planning on a copy, a video
// beside a window): each sees only its own cameras, canvases, buttons, labels, sprites and lines, and
// its own pointer and button presses.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/frame_builder.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

namespace tt {
namespace {

class Clicks : public Component {
 public:
  void Count() { ++count; }
  int count = 0;
};

// One world's worth of everything that registers, with a button in the middle of the screen (canvas
// (0, 0) is pixel (270, 480) at the reference size).
struct Scene {
  World world;
  Camera* camera = nullptr;
  Button* button = nullptr;
  Clicks* clicks = nullptr;

  explicit Scene(int sprites) {
    world.AddSystem<PointerSystem>();
    world.AddSystem<UISystem>();
    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Camera>();
    for (int i = 0; i < sprites; ++i)
      world.CreateObject("Piece").AddComponent<SpriteRenderer>().size = {1, 1};
    world.CreateObject("Aim").AddComponent<LineRenderer>();
    world.CreateObject("Height").AddComponent<TextLabel>();
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    clicks = &world.CreateObject("Counter").AddComponent<Clicks>();
    GameObject& b = world.CreateObject("Button");
    b.SetParent(&canvas);
    b.AddComponent<UIRect>().sizeDelta = {200, 200};
    button = &b.AddComponent<Button>();
    button->Bind<&Clicks::Count>(clicks);
    world.RunFrame(1.0 / 60);
  }
  void Frame() { world.RunFrame(1.0 / 60); }
};

constexpr Vec2 kOnTheButton{270, 480};

TEST(TwoWorlds, EachListsOnlyItsOwnComponents) {
  Scene a(2), b(3);
  EXPECT_EQ(Camera::Main(a.world), a.camera);
  EXPECT_EQ(Camera::Main(b.world), b.camera);
  for (const Scene* s : {&a, &b}) {
    SCOPED_TRACE(s == &a ? "world a" : "world b");
    for (const Camera* c : Camera::All(s->world))
      EXPECT_EQ(&c->world(), &s->world);
    for (const SpriteRenderer* r : SpriteRenderer::All(s->world))
      EXPECT_EQ(&r->world(), &s->world);
    EXPECT_EQ(LineRenderer::All(s->world).size(), 1u);
    EXPECT_EQ(TextLabel::All(s->world).size(), 1u);
    EXPECT_EQ(Canvas::All(s->world).size(), 1u);
    ASSERT_EQ(Button::All(s->world).size(), 1u);
    EXPECT_EQ(Button::All(s->world).front(), s->button);
  }
  EXPECT_EQ(SpriteRenderer::All(a.world).size(), 2u);
  EXPECT_EQ(SpriteRenderer::All(b.world).size(), 3u);

  // Drawing one world draws its own pieces only.
  FrameBuilder builder(nullptr);
  DrawList list;
  builder.Build(a.world, 1, list);
  EXPECT_EQ(builder.stats().sprites, 2);
  builder.Build(b.world, 1, list);
  EXPECT_EQ(builder.stats().sprites, 3);
}

TEST(TwoWorlds, APressOnOneWorldsButtonStaysInThatWorld) {
  Scene a(0), b(0);
  // The same screen point in both worlds, pressed in one of them only.
  Pointer::Press(a.world, kOnTheButton);
  a.Frame();
  b.Frame();
  EXPECT_TRUE(UIInput::PointerCaptured(a.world));
  EXPECT_EQ(UIInput::Pressed(a.world), a.button);
  EXPECT_FALSE(UIInput::PointerCaptured(b.world));
  EXPECT_EQ(UIInput::Pressed(b.world), nullptr);
  EXPECT_FALSE(Pointer::State(b.world).isDown);
  Pointer::Release(a.world, kOnTheButton);
  a.Frame();
  b.Frame();
  EXPECT_EQ(a.clicks->count, 1);
  EXPECT_EQ(b.clicks->count, 0);

  // A press in b that is not on its button is b's game's, while a stays idle.
  Pointer::Press(b.world, {10, 10});
  a.Frame();
  b.Frame();
  EXPECT_TRUE(UIInput::GamePointer(b.world).wentDown);
  EXPECT_FALSE(UIInput::GamePointer(a.world).wentDown);
}

TEST(TwoWorlds, OneWorldEndingLeavesTheOtherWhole) {
  auto a = std::make_unique<Scene>(1);
  Scene b(1);
  a.reset();
  EXPECT_EQ(Camera::Main(b.world), b.camera);
  EXPECT_EQ(SpriteRenderer::All(b.world).size(), 1u);
  Pointer::Press(b.world, kOnTheButton);
  b.Frame();
  Pointer::Release(b.world, kOnTheButton);
  b.Frame();
  EXPECT_EQ(b.clicks->count, 1);
}

}  // namespace
}  // namespace tt
