// Frames drawn through the offscreen back-end: what ends up at known pixels, in which order, where a
// moving piece is drawn between physics steps, and when label layouts are rebuilt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/render/food_sprites.h"
#include "platform/render/frame_builder.h"
#include "platform/assets/png_picture.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "support/pixel_checks.h"
#include "support/render_demo.h"

namespace tt {
namespace {

using testing::ColorNear;
using testing::DemoLayout;

// Screen pixel (y up) of a world point under the demo camera, as a row and column of the picture.
struct Px {
  int x, row;
};
Px PixelOf(Vec2 world) {
  const float ppu = 960.0f / (2 * DemoLayout::kCameraSize);
  const float x = 270 + (world.x - DemoLayout::kCamera.x) * ppu;
  const float y = 480 + (world.y - DemoLayout::kCamera.y) * ppu;
  return {static_cast<int>(x), 960 - 1 - static_cast<int>(y)};
}

class OffscreenFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto backend = CreateOffscreenBackend(540, 960, &error);
    ASSERT_TRUE(backend) << error;
    auto font = Font::Load(&error);
    ASSERT_TRUE(font) << error;
    render = &world.AddSystem<RenderSystem>(std::move(backend), std::move(font));
  }
  void TearDown() override { Screen::Reset(); }
  RgbaImage DrawOne() {
    render->CaptureNextFrame();
    world.RunFrame(1.0 / 60);
    auto frame = render->TakeCapture();
    EXPECT_TRUE(frame.has_value());
    return frame ? *frame : RgbaImage{};
  }
  World world;
  RenderSystem* render = nullptr;
};

TEST_F(OffscreenFrame, ThePlatformAndARestingPieceAreWhereTheWorldPutsThem) {
  world.Build(testing::BuildRenderDemo);
  const RgbaImage frame = DrawOne();
  ASSERT_EQ(frame.width, 540);
  ASSERT_EQ(frame.height, 960);
  if (const char* out = std::getenv("TT_RENDER_DEMO_PNG"))  // to look at it
    WritePngPicture(out, frame, nullptr);

  struct Probe {
    const char* what;
    Vec2 world;
    Color want;
  };
  const Vec2 pc = DemoLayout::kPlatformCentre, piece = DemoLayout::kPieceCentre;
  const Probe probes[] = {
      {"platform centre", pc, testing::kPlatformColor},
      {"platform near its left end", {pc.x - 1.8f, pc.y}, testing::kPlatformColor},
      {"beyond the platform's end", {pc.x - 2.2f, pc.y}, testing::kSky},
      {"below the platform", {pc.x, pc.y - 0.4f}, testing::kSky},
      {"piece centre", piece, testing::kPieceColor},
      {"inside the piece's edge", {piece.x + 0.4f, piece.y}, testing::kPieceColor},
      {"outside the round piece, inside its square", {piece.x + 0.45f, piece.y + 0.45f}, testing::kSky},
  };
  for (const Probe& p : probes) {
    const Px px = PixelOf(p.world);
    EXPECT_TRUE(ColorNear(PixelAt(frame, px.x, px.row), p.want)) << p.what;
  }
  // The UI: the counter's panel in the top-left corner (anchored there, canvas scale 1), with its
  // white digits drawn over the middle of it.
  EXPECT_TRUE(ColorNear(PixelAt(frame, 90 - 60, 80), testing::kCounterPanelColor)) << "counter panel";
  int light = 0;
  for (int y = 60; y < 100; ++y)
    for (int x = 60; x < 120; ++x)
      light += PixelAt(frame, x, y).r > 240 && PixelAt(frame, x, y).b > 240;
  EXPECT_GT(light, 40) << "the counter's digits";
}

TEST_F(OffscreenFrame, FoodPiecesShowTheirAtlasCell) {
  std::string error;
  const auto catalogue = FoodCatalogue::Load(FoodCatalogue::DefaultAssetDir(), &error);
  ASSERT_TRUE(catalogue) << error;
  const FoodSprites food(*catalogue);
  ASSERT_EQ(food.Count(), catalogue->Count());
  EXPECT_EQ(food.Get(catalogue->Count()).texture, kNoTexture) << "no such kind";
  GameObject& cam = world.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().localPosition = DemoLayout::kCamera;
  cam.AddComponent<Camera>().backgroundColor = testing::kSky;
  // Two kinds side by side, 1.5 units across.
  const Vec2 at[2] = {{-1, 1}, {1, 1}};
  for (int kind = 0; kind < 2; ++kind) {
    GameObject& piece = world.CreateObject(catalogue->Kind(kind).name);
    piece.transform().localPosition = Vec3(at[kind]);
    piece.transform().localScale = {1.5f, 1.5f, 1};
    piece.AddComponent<SpriteRenderer>(food.Get(kind)).sortingOrder = 10;
  }
  const RgbaImage frame = DrawOne();
  RgbaImage atlas(catalogue->AtlasWidth(), catalogue->AtlasHeight());
  atlas.pixels = catalogue->AtlasPixels();
  for (int kind = 0; kind < 2; ++kind) {
    const FoodKind& k = catalogue->Kind(kind);
    // The middle of the piece shows the middle of its cell (opaque in every food picture).
    const RgbaPixel cell = PixelAt(atlas, k.x + k.w / 2, k.y + k.h / 2);
    ASSERT_EQ(cell.a, 255) << k.name;
    const Px px = PixelOf(at[kind]);
    const Color want = Color::FromBytes(cell.r, cell.g, cell.b);
    EXPECT_TRUE(ColorNear(PixelAt(frame, px.x, px.row), want, 24)) << k.name;
    // Beyond the picture's square the sky shows.
    const Px outside = PixelOf({at[kind].x, at[kind].y - 0.8f});
    EXPECT_TRUE(ColorNear(PixelAt(frame, outside.x, outside.row), testing::kSky)) << k.name;
  }
}

TEST(OffscreenUi, ImagesAndThePressedLookOfAButton) {
  World world;
  world.AddSystem<PointerSystem>();
  world.AddSystem<UISystem>();
  std::string error;
  RenderSystem& render = world.AddSystem<RenderSystem>(CreateOffscreenBackend(540, 960, &error), nullptr);
  ASSERT_NE(render.backend(), nullptr) << error;
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto add = [&](const char* name, Vec2 at, Vec2 size, Color color, float radius) -> GameObject& {
    GameObject& o = world.CreateObject(name);
    o.SetParent(&canvas);
    UIRect& r = o.AddComponent<UIRect>();
    r.sizeDelta = size;
    r.SetAnchoredPosition(at);
    o.AddComponent<Image>(color).cornerRadius = radius;
    return o;
  };
  const Color panelColor = Color::FromBytes(150, 206, 180), white{1, 1, 1, 1};
  GameObject& panel = add("Panel", {-120, 0}, {200, 200}, panelColor, 40);
  GameObject& button = add("Button", {120, 0}, {200, 200}, white, 0);
  button.AddComponent<Button>();
  auto frame = [&] {
    render.CaptureNextFrame();
    world.RunFrame(1.0 / 60);
    return *render.TakeCapture();
  };
  // Canvas scale 1: canvas (x, y) is column 270 + x, row 479 - y.
  auto at = [](const RgbaImage& f, float x, float y) { return PixelAt(f, 270 + int(x), 479 - int(y)); };
  const Color background = Color::FromBytes(196, 228, 236);

  RgbaImage f = frame();
  EXPECT_TRUE(ColorNear(at(f, -120, 0), panelColor)) << "panel";
  EXPECT_TRUE(ColorNear(at(f, -120 + 97, 97), background)) << "its rounded corner leaves the corner empty";
  EXPECT_TRUE(ColorNear(at(f, -120 + 97, 0), panelColor)) << "but not the side";
  EXPECT_TRUE(ColorNear(at(f, 120 + 97, 97), white)) << "the square button fills its corner";

  Pointer::Press(world, {270 + 120, 480});
  f = frame();
  EXPECT_TRUE(ColorNear(at(f, 120, 0), Color{0.82f, 0.82f, 0.82f, 1})) << "held: tinted";
  EXPECT_TRUE(ColorNear(at(f, 120 + 97, 97), background)) << "held: shrunk away from its corner";
  Pointer::Release(world, {270 + 120, 480});
  frame();
  f = frame();
  EXPECT_TRUE(ColorNear(at(f, 120 + 97, 97), white)) << "let go: back to its size";

  panel.GetComponent<Image>()->enabled = false;
  f = frame();
  EXPECT_TRUE(ColorNear(at(f, -120, 0), background)) << "an image that is not drawn";
}

// A panel that grows into view from a speck (the game-over screen, with a veil far larger than the
// screen) is nowhere on the frame before it grows: not even the stray pixel its shapes would leave in
// the middle of the screen.
TEST(OffscreenUi, APanelScaledToNothingLeavesNoPixel) {
  World world;
  std::string error;
  auto font = Font::Load(&error);
  ASSERT_TRUE(font) << error;
  RenderSystem& render =
      world.AddSystem<RenderSystem>(CreateOffscreenBackend(540, 960, &error), std::move(font));
  ASSERT_NE(render.backend(), nullptr) << error;
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& panel = world.CreateObject("Panel");
  panel.SetParent(&canvas);
  panel.AddComponent<UIRect>().sizeDelta = {400, 500};
  panel.AddComponent<Image>(Color::FromBytes(255, 252, 244)).cornerRadius = 30;
  GameObject& veil = world.CreateObject("Veil");
  veil.SetParent(&panel);
  veil.AddComponent<UIRect>().sizeDelta = {4000, 4000};
  veil.AddComponent<Image>(Color::FromBytes(46, 86, 80, 200));
  GameObject& text = world.CreateObject("Text");
  text.SetParent(&panel);
  text.AddComponent<UIRect>().sizeDelta = {300, 100};
  text.AddComponent<TextLabel>().SetText("you're out of food");
  panel.transform().localScale = {0.0001f, 0.0001f, 1};
  render.CaptureNextFrame();
  world.RunFrame(1.0 / 60);
  const RgbaImage frame = *render.TakeCapture();
  const Color background = Color::FromBytes(196, 228, 236);
  int stray = 0;
  for (int row = 0; row < frame.height; ++row)
    for (int x = 0; x < frame.width; ++x)
      stray += ColorNear(PixelAt(frame, x, row), background) ? 0 : 1;
  EXPECT_EQ(stray, 0);
}

// Still rounded cards are drawn from pictures the back-end keeps: the frame has the same pixels as with
// every shape drawn as triangles, and a shape that moves or fades is drawn as triangles until it holds
// still, then pictured once.
class CachedUiShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    render = &world.AddSystem<RenderSystem>(CreateOffscreenBackend(540, 960, &error), nullptr);
    ASSERT_NE(render->backend(), nullptr) << error;
    canvas = &world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override { Screen::Reset(); }
  GameObject& Add(Vec2 at, Vec2 size, Color color, float radius) {
    GameObject& o = world.CreateObject("Card");
    o.SetParent(canvas);
    UIRect& r = o.AddComponent<UIRect>();
    r.sizeDelta = size;
    r.SetAnchoredPosition(at);
    o.AddComponent<Image>(color).cornerRadius = radius;
    return o;
  }
  RgbaImage Frame() {
    render->CaptureNextFrame();
    world.RunFrame(1.0 / 60);
    return *render->TakeCapture();
  }
  int PicturesDrawn() const { return render->backend()->PicturesDrawn(); }
  World world;
  RenderSystem* render = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(CachedUiShapes, LookTheSameAsTriangles) {
  struct Case {
    Vec2 at, size;
    Color color;
    float radius;
  };
  const Case cases[] = {
      {{-120.3f, 300.7f}, {200, 120}, Color::FromBytes(150, 206, 180), 40},  // off the pixel grid
      {{100.5f, 300.25f}, {90, 61}, Color::FromBytes(255, 252, 244), 12},
      {{0, 100}, {300, 80}, Color::FromBytes(240, 100, 90), 60},      // radius more than half the height
      {{-200, -100}, {50, 50}, Color::FromBytes(40, 40, 40, 90), 2},  // see-through, tiny corners
      {{-10.75f, -120.5f}, {260, 150}, Color::FromBytes(250, 200, 80, 200), 30},  // over the last one
      {{150, -300}, {500, 400}, Color::FromBytes(90, 90, 200), 25},  // past the edge of the screen
  };
  for (const Case& c : cases)
    Add(c.at, c.size, c.color, c.radius);
  render->builder().cacheUiShapes = false;
  const RgbaImage triangles = Frame();
  EXPECT_EQ(render->lastFrame().pictures.size(), 0u);
  render->builder().cacheUiShapes = true;
  Frame();  // each shape is seen once before it is pictured
  EXPECT_EQ(PicturesDrawn(), 0);
  Frame();
  EXPECT_EQ(PicturesDrawn(), static_cast<int>(std::size(cases)));
  const RgbaImage cached = Frame();
  EXPECT_EQ(PicturesDrawn(), static_cast<int>(std::size(cases))) << "kept, not drawn again";
  EXPECT_LT(render->lastFrame().batches.size(), 3 * std::size(cases));
  ASSERT_EQ(cached.width, triangles.width);
  ASSERT_EQ(cached.height, triangles.height);
  int worst = 0, differing = 0;
  for (int row = 0; row < cached.height; ++row)
    for (int x = 0; x < cached.width; ++x) {
      const RgbaPixel a = PixelAt(cached, x, row), b = PixelAt(triangles, x, row);
      const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      worst = std::max(worst, d);
      differing += d > 5 ? 1 : 0;  // more than 2 %
    }
  EXPECT_EQ(differing, 0) << "worst difference " << worst;
}

TEST_F(CachedUiShapes, AMovingOrFadingShapeIsDrawnAsTrianglesUntilItHoldsStill) {
  GameObject& card = Add({0, 0}, {200, 120}, Color::FromBytes(150, 206, 180), 30);
  Frame();
  Frame();
  EXPECT_EQ(PicturesDrawn(), 1);
  for (int i = 1; i <= 3; ++i) {
    card.GetComponent<UIRect>()->SetAnchoredPosition(
        {0.25f * static_cast<float>(i), 2.0f * static_cast<float>(i)});
    Frame();
    EXPECT_EQ(PicturesDrawn(), 1) << "moving, frame " << i;
  }
  Frame();
  EXPECT_EQ(PicturesDrawn(), 2) << "still again";
  card.GetComponent<UIRect>()->SetAnchoredPosition({0.25f * 3 + 5, 2.0f * 3 - 7});
  Frame();
  EXPECT_EQ(PicturesDrawn(), 2) << "moved by whole pixels, it keeps its picture";
  for (float alpha : {0.8f, 0.6f, 0.4f}) {
    card.GetComponent<Image>()->color.a = alpha;
    Frame();
  }
  EXPECT_EQ(PicturesDrawn(), 2) << "fading";
  Frame();
  EXPECT_EQ(PicturesDrawn(), 3) << "faded and still";
}

TEST_F(OffscreenFrame, DrawingOrder) {
  // Two squares over the same pixel; the one drawn last shows.
  struct Case {
    int orderA, orderB;
    float zA, zB;
    bool bOnTop;
  };
  const Case cases[] = {
      {0, 0, 0, 0, true},   // equal: the later one
      {1, 0, 0, 0, false},  // a higher sorting order wins over creation
      {0, 0, 0, 1, false},  // further back (larger z) is drawn first, below
      {0, 1, -5, 5, true},  // sorting order comes before depth
  };
  GameObject& cam = world.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().localPosition = {0, 0, -10};
  cam.AddComponent<Camera>();
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  for (const Case& c : cases) {
    GameObject& a = world.CreateObject("A");
    SpriteRenderer& sa = a.AddComponent<SpriteRenderer>();
    sa.color = red, sa.sortingOrder = c.orderA;
    a.transform().localPosition = {0, 0, c.zA};
    GameObject& b = world.CreateObject("B");
    SpriteRenderer& sb = b.AddComponent<SpriteRenderer>();
    sb.color = blue, sb.sortingOrder = c.orderB;
    b.transform().localPosition = {0, 0, c.zB};
    const RgbaImage frame = DrawOne();
    EXPECT_TRUE(ColorNear(PixelAt(frame, 270, 480), c.bOnTop ? blue : red))
        << "orders " << c.orderA << "/" << c.orderB << " depths " << c.zA << "/" << c.zB;
    world.Destroy(a);
    world.Destroy(b);
  }
}

// Moves its object one unit to the right on every physics step, as the physics layer would.
class StepMover : public Component {
 public:
  void FixedUpdate() override { transform().localPosition.x += 1; }
};

TEST(DrawnBetweenSteps, APieceMovedByPhysicsIsDrawnBetweenItsLastTwoSteps) {
  World world;
  RenderSystem& render = world.AddSystem<RenderSystem>(nullptr, nullptr);
  GameObject& cam = world.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().localPosition = {0, 0, -10};
  cam.AddComponent<Camera>();
  GameObject& piece = world.CreateObject("Piece");
  piece.AddComponent<StepMover>();
  SpriteRenderer& sprite = piece.AddComponent<SpriteRenderer>();

  // The centre of the drawn square, back in world units (96 pixels per unit around the screen centre).
  auto drawnX = [&] {
    const DrawList& list = render.lastFrame();
    float sum = 0;
    for (std::uint32_t i = 0; i < 4; ++i)
      sum += list.vertices[i].position.x;
    return (sum / 4 - 270) / 96;
  };
  struct Frame {
    double time;
    float drawn;  // steps at 0.02, 0.04, ...: x is 1 after the first, 2 after the second
  };
  const Frame frames[] = {
      {1.0 / 60, 0},     // before any step: where it stands
      {2.0 / 60, 1},     // one step recorded: nothing to blend from yet
      {3.0 / 60, 1.5f},  // 0.05 s: half-way from the step at 0.04 to the next, drawn half-way from 1 to 2
      {4.0 / 60, 2 + 1.0f / 3},  // 0.0667 s: step 3 at 0.06, a third of a step on
  };
  for (const Frame& f : frames) {
    world.AdvanceTo(f.time);
    EXPECT_NEAR(drawnX(), f.drawn, 0.02) << "at " << f.time;
  }
  // Put somewhere else by something other than physics: it does not glide there from its old place.
  // (Back to the left, so that it stays on the screen: a sprite off the screen is not drawn at all.)
  piece.transform().localPosition.x = -3;
  world.AdvanceTo(5.0 / 60);  // the step at 0.08 moves it on to -2
  EXPECT_NEAR(drawnX(), -2, 0.02);
  sprite.interpolate = false;
  world.AdvanceTo(6.0 / 60);  // steps at 0.08 and 0.10 move it to -1
  EXPECT_NEAR(drawnX(), -1, 0.02);
}

TEST(DrawnBetweenSteps, APieceWhollyOffTheScreenIsLeftOut) {
  // The default camera shows x in [-2.8, 2.8] and y in [-5, 5] on a 540 x 960 screen.
  struct Case {
    Vec2 at;
    bool drawn;
  };
  const Case cases[] = {
      {{0, 0}, true},     {{3.2f, 0}, true},  // its left half still on the screen
      {{3.4f, 0}, false}, {{-3.4f, 0}, false}, {{0, 5.6f}, false}, {{0, -5.6f}, false}, {{0, -5.4f}, true},
  };
  for (const Case& c : cases) {
    World world;
    RenderSystem& render = world.AddSystem<RenderSystem>(nullptr, nullptr);
    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<Camera>();
    for (bool shape : {false, true}) {
      GameObject& piece = world.CreateObject("Piece");
      piece.transform().localPosition = Vec3(c.at);
      if (shape) {
        piece.AddComponent<SpriteRenderer>().cornerRadius = 0.2f;
      } else {
        piece.AddComponent<SpriteRenderer>(
            Sprite::FromTexture(testing::MakeDiscTexture(32, {1, 0, 0, 1}), 32));
      }
    }
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(render.lastFrame().TriangleCount() > 0, c.drawn) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(render.builder().stats().offScreen, c.drawn ? 0 : 2) << c.at.x << ", " << c.at.y;
  }
}

TEST_F(OffscreenFrame, LabelLayoutsAreRebuiltOnlyWhenTextOrStyleChange) {
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& o = world.CreateObject("Counter");
  o.SetParent(&canvas);
  o.AddComponent<UIRect>().sizeDelta = {200, 80};
  TextLabel& label = o.AddComponent<TextLabel>("20");

  struct Step {
    const char* what;
    std::function<void()> change;
    int layouts;
  };
  const Step steps[] = {
      {"first frame", [] {}, 1},
      {"nothing changed", [] {}, 0},
      {"new text", [&] { label.SetText("19"); }, 1},
      {"colour only (applied when drawing)",
       [&] {
         label.color = {1, 0, 0, 1};
       },
       0},
      {"character offsets (applied when drawing)", [&] { label.SetCharOffsetY(0, 5); }, 0},
      {"size", [&] { label.fontSize = 48; }, 1},
      {"rectangle",
       [&] {
         o.GetComponent<UIRect>()->sizeDelta = {300, 80};
       },
       1},
  };
  for (const Step& s : steps) {
    s.change();
    world.RunFrame(1.0 / 60);
    EXPECT_EQ(render->builder().stats().layoutsMade, s.layouts) << s.what;
  }
}

TEST_F(OffscreenFrame, CharacterSlotsLiftAndScaleTheirOwnCharacterOnly) {
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& o = world.CreateObject("Title");
  o.SetParent(&canvas);
  o.AddComponent<UIRect>().sizeDelta = {400, 100};
  // A tag in front of each letter: slots count letters, not tags.
  TextLabel& label = o.AddComponent<TextLabel>("<color=#FFCC5C>H<color=#FF6F69>H<color=#FFCC5C>H");
  ASSERT_EQ(label.CharacterCount(), 3);

  auto quads = [&] {
    world.RunFrame(1.0 / 60);
    const DrawList& list = render->lastFrame();
    std::vector<std::pair<Vec2, Vec2>> out;  // min and max corner of each glyph quad
    for (std::size_t q = 0; q + 3 < list.vertices.size(); q += 4)
      out.push_back({list.vertices[q].position, list.vertices[q + 2].position});
    return out;
  };
  const auto before = quads();
  ASSERT_EQ(before.size(), 3u);
  label.SetCharOffsetY(1, 10);
  label.SetCharScale(2, 2);
  const auto after = quads();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], before[0]) << "slot 0 untouched";
  EXPECT_NEAR(after[1].first.y - before[1].first.y, 10, 0.01) << "slot 1 lifted by 10 units (scale 1)";
  EXPECT_NEAR(after[1].first.x, before[1].first.x, 0.01);
  const float wBefore = before[2].second.x - before[2].first.x, wAfter = after[2].second.x - after[2].first.x;
  EXPECT_NEAR(wAfter, 2 * wBefore, 0.01) << "slot 2 twice as wide";
  EXPECT_NEAR((after[2].first.x + after[2].second.x) / 2, (before[2].first.x + before[2].second.x) / 2, 0.01)
      << "scaled about its centre";
}

}  // namespace
}  // namespace tt
