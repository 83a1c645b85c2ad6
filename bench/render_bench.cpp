// The cost of drawing: one frame with 25, 100 and 400 pieces through the offscreen back-end (the start
// to the first frame is in startup_bench.cpp).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace tt {
namespace {

// One atlas for all pieces, as the food pictures come: 8 cells of 128 x 128 pixels.
TextureId Atlas() {
  static const TextureId id = [] {
    RgbaImage img(1024, 128);
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const int cx = x % 128 - 64, cy = y - 64;
        const bool inside = cx * cx + cy * cy < 60 * 60;
        SetPixel(img, x, y,
                 {static_cast<std::uint8_t>(40 * (x / 128)), 180, 120,
                  static_cast<std::uint8_t>(inside ? 255 : 0)});
      }
    return Textures::Add(std::move(img));
  }();
  return id;
}

// A game scene's worth of drawing: camera, platform, `pieces` turned pieces stacked up, a counter.
void BuildTower(World& world, int pieces) {
  GameObject& cam = world.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().localPosition = {0, 0, -10};
  cam.AddComponent<Camera>().orthographicSize = 5 + pieces * 0.02f;
  GameObject& platform = world.CreateObject("Platform");
  platform.transform().localPosition = {0, -3.5f, 0};
  SpriteRenderer& ps = platform.AddComponent<SpriteRenderer>();
  ps.size = {4, 0.5f};
  ps.cornerRadius = 0.15f;
  for (int i = 0; i < pieces; ++i) {
    GameObject& p = world.CreateObject("Piece");
    p.transform().localPosition = {static_cast<float>(i % 5) - 2, -3 + static_cast<float>(i / 5) * 0.2f, 0};
    p.transform().localRotation = static_cast<float>(i * 37 % 360);
    p.AddComponent<SpriteRenderer>(Sprite::FromCell(Atlas(), {128 * (i % 8), 0, 128, 128}, 128));
  }
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& counter = world.CreateObject("Counter");
  counter.SetParent(&canvas);
  UIRect& r = counter.AddComponent<UIRect>();
  r.anchorMin = r.anchorMax = {0, 1};
  r.sizeDelta = {140, 90};
  r.SetAnchoredPosition({90, -80});
  counter.AddComponent<Image>().cornerRadius = 24;
  counter.AddComponent<TextLabel>("20");
}

void BM_DrawFrameOffscreen(benchmark::State& state) {
  std::string error;
  auto backend = CreateOffscreenBackend(540, 960, &error);
  auto font = Font::Load(&error);
  if (!backend || !font) {
    state.SkipWithError(error.c_str());
    return;
  }
  World world;
  RenderSystem& render = world.AddSystem<RenderSystem>(std::move(backend), std::move(font));
  render.drawEveryFrame = false;
  world.Build([&](World& w) { BuildTower(w, static_cast<int>(state.range(0))); });
  world.RunFrame(1.0 / 60);
  render.RequestFrame();
  render.Draw(world, 0.5);  // the first frame uploads the pictures and makes the glyphs
  for (auto _ : state) {
    render.RequestFrame();
    render.Draw(world, 0.5);
  }
  state.counters["triangles"] = static_cast<double>(render.lastFrame().TriangleCount());
  state.counters["batches"] = static_cast<double>(render.lastFrame().batches.size());
}
BENCHMARK(BM_DrawFrameOffscreen)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// Building the frame only (the scene to triangles), without the software rasteriser.
void BM_BuildFrame(benchmark::State& state) {
  std::string error;
  auto font = Font::Load(&error);
  World world;
  RenderSystem& render = world.AddSystem<RenderSystem>(nullptr, std::move(font));
  world.Build([&](World& w) { BuildTower(w, static_cast<int>(state.range(0))); });
  world.RunFrame(1.0 / 60);
  for (auto _ : state)
    render.Draw(world, 0.5);
}
BENCHMARK(BM_BuildFrame)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
