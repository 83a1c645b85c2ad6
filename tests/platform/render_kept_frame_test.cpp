// The offscreen back-end keeps the still leading run of a frame (backdrop, platform, a tower that does
// not move, and while nothing changes the rest) as pictures. Whatever changes, the frame it shows must
// be exactly the frame drawn from nothing: a kept picture may never show an old piece, place or text.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/food_sprites.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"
#include "support/render_demo.h"

namespace tt {
namespace {

constexpr int kWidth = 540, kHeight = 960;

class KeptFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    catalogue = FoodCatalogue::Load(FoodCatalogue::DefaultAssetDir(), &error);
    ASSERT_TRUE(catalogue) << error;
    food = std::make_unique<FoodSprites>(*catalogue);
    auto backend = CreateOffscreenBackend(kWidth, kHeight, &error);
    ASSERT_TRUE(backend) << error;
    auto font = Font::Load(&error);
    ASSERT_TRUE(font) << error;
    render = &world.AddSystem<RenderSystem>(std::move(backend), std::move(font));
    Build();
  }
  void TearDown() override { Screen::Reset(); }

  void Build() {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().localPosition = {0, 0, -10};
    camera = &cam.AddComponent<Camera>();
    camera->backgroundColor = testing::kSky;
    // A see-through hill in the backdrop, and the platform in front of it.
    GameObject& hill = world.CreateObject("Hill");
    hill.transform().localPosition = {-1, -3, 20};
    hill.transform().localScale = {8, 3, 1};
    SpriteRenderer& h = hill.AddComponent<SpriteRenderer>(
        Sprite::FromTexture(testing::MakeDiscTexture(64, Color::FromBytes(120, 180, 120, 200)), 64));
    h.sortingOrder = -100;
    h.backdrop = true;
    GameObject& platform = world.CreateObject("Platform");
    platform.transform().localPosition = {0, -3.5f, 0};
    SpriteRenderer& p = platform.AddComponent<SpriteRenderer>();
    p.size = {4, 0.5f};
    p.cornerRadius = 0.15f;
    p.color = testing::kPlatformColor;
    p.sortingOrder = -10;
    // A tower of overlapping, turned food pieces, first to last.
    for (int i = 0; i < 8; ++i) {
      GameObject& piece = world.CreateObject("Piece");
      piece.transform().localPosition = {-1.2f + 0.35f * static_cast<float>(i % 4),
                                         -2.8f + 0.6f * static_cast<float>(i / 4), 0};
      piece.transform().localRotation = static_cast<float>(i * 41 % 360) + 0.3f;
      SpriteRenderer& s = piece.AddComponent<SpriteRenderer>(food->Get(i));
      s.interpolate = false;
      pieces.push_back(&s);
    }
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& card = world.CreateObject("Card");
    card.SetParent(&canvas);
    UIRect& r = card.AddComponent<UIRect>();
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = {180, 90};
    r.SetAnchoredPosition({110, -70});
    cardImage = &card.AddComponent<Image>(testing::kCounterPanelColor);
    cardImage->cornerRadius = 24;
    label = &card.AddComponent<TextLabel>("20");
  }

  RgbaImage Frame() {
    render->CaptureNextFrame();
    world.RunFrame(1.0 / 60);
    return *render->TakeCapture();
  }
  // The last frame's list drawn by a back-end that has kept nothing.
  RgbaImage Fresh() const {
    std::string error;
    auto fresh = CreateOffscreenBackend(kWidth, kHeight, &error);
    EXPECT_TRUE(fresh) << error;
    if (!fresh) return {};
    fresh->Draw(render->lastFrame());
    return fresh->ReadPixels();
  }
  static int DifferingPixels(const RgbaImage& a, const RgbaImage& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 4)
      n += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] ||
           a.pixels[i + 2] != b.pixels[i + 2];
    return n;
  }
  int Kept() const { return render->backend()->StillRunsDrawn(); }

  World world;
  RenderSystem* render = nullptr;
  std::optional<FoodCatalogue> catalogue;
  std::unique_ptr<FoodSprites> food;
  Camera* camera = nullptr;
  std::vector<SpriteRenderer*> pieces;
  Image* cardImage = nullptr;
  TextLabel* label = nullptr;
};

TEST_F(KeptFrame, EveryChangeShowsTheFrameDrawnFromNothing) {
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const float ppu = kHeight / (2 * 5.0f);  // pixels per unit of the default camera
  const Step steps[] = {
      {"nothing changes", [] {}},
      {"a piece in the middle of the tower moves by one pixel",
       [&] { pieces[3]->transform().localPosition.x += 1 / ppu; }},
      {"a piece moves by a tenth of a pixel", [&] { pieces[2]->transform().localPosition.y += 0.1f / ppu; }},
      {"a piece turns by a degree", [&] { pieces[0]->transform().localRotation += 1; }},
      {"a piece changes food", [&] { pieces[5]->sprite = food->Get(20); }},
      {"the last piece moves", [&] { pieces.back()->transform().localPosition.x -= 3 / ppu; }},
      {"a piece is tinted",
       [&] {
         pieces[1]->color = {1, 0.8f, 0.8f, 1};
       }},
      {"a piece is hidden", [&] { pieces[4]->enabled = false; }},
      {"the label's text changes", [&] { label->SetText("19"); }},
      {"the card's colour changes", [&] { cardImage->color = Color::FromBytes(240, 100, 90); }},
      {"the background colour changes", [&] { camera->backgroundColor = Color::FromBytes(200, 220, 250); }},
      {"the camera moves", [&] { camera->transform().localPosition.x += 0.01f; }},
  };
  // Long enough for what stands still to go into every kept picture.
  for (int i = 0; i < 40; ++i)
    Frame();
  ASSERT_GT(Kept(), 0) << "the still run is kept";
  const int keptBefore = Kept();
  Frame();
  EXPECT_EQ(Kept(), keptBefore) << "a frame like the last one draws no picture again";
  for (const Step& s : steps) {
    s.change();
    // The frame of the change, the next one (the change now stands still) and one after.
    for (int frame = 0; frame < 3; ++frame) {
      const RgbaImage shown = Frame();
      EXPECT_EQ(DifferingPixels(shown, Fresh()), 0) << s.what << ", frame " << frame;
    }
  }
}

TEST_F(KeptFrame, AChangeThatComesAndGoesLeavesTheKeptBaseAlone) {
  // A card that pulses now and then in front of a still tower: after it moves, the frame goes on from
  // the kept tower, and stays exactly the frame drawn from nothing.
  for (int i = 0; i < 40; ++i)
    Frame();
  for (int blink = 0; blink < 4; ++blink) {
    cardImage->color.a = blink % 2 ? 1.0f : 0.7f;
    for (int frame = 0; frame < 35; ++frame) {
      const RgbaImage shown = Frame();
      if (frame < 2) {
        EXPECT_EQ(DifferingPixels(shown, Fresh()), 0) << "blink " << blink << ", frame " << frame;
      }
    }
  }
  const int kept = Kept();
  cardImage->color.a = 0.5f;
  Frame();
  Frame();
  EXPECT_LE(Kept() - kept, 1) << "only the top picture is drawn again, from the kept base";
  const RgbaImage shown = Frame();
  EXPECT_EQ(DifferingPixels(shown, Fresh()), 0);
}

}  // namespace
}  // namespace tt
