#include "scenes/game_world_look.h"

#include <algorithm>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/color_gradient.h"
#include "platform/render/pixels.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_store.h"
#include "platform/ui/text_label.h"
#include "scenes/game_play_field.h"
#include "scenes/look_palette.h"
#include "scenes/parallax_backdrop.h"

namespace tt {

namespace {

// Drawing order of the world, back to front. The pieces are at 0: in front of the platform's board, on
// which they rest, and behind its stand, so a piece that falls past the platform goes behind the stand.
constexpr int kSkyOrder = -100, kBoardOrder = -10, kStandOrder = 2;
constexpr int kMarkerOrder = 5;
constexpr float kNumberRightEdge = 2.65f;

// The sky covers this much of the world, so the view still sits inside it when the camera zooms out
// over a tall tower.
constexpr float kSkyBottom = -20, kSkyTop = 60, kSkyHalfWidth = 40;
constexpr int kSkyRows = 512;

TextureId SkyTexture() {
  // One texture per run, shared by every load of the scene.
  static const TextureId id = [] {
    const auto t = [](float y) { return (y - kSkyBottom) / (kSkyTop - kSkyBottom); };
    const ColorGradient sky({{t(-6), look::kSkyLow},
                             {t(3), look::kSkyMid},
                             {t(30), look::kSkyHigh},
                             {1, Color::FromBytes(98, 160, 204)}});
    RgbaImage img = FilledImage(2, kSkyRows, {});
    for (int row = 0; row < kSkyRows; ++row) {
      const float along = 1 - (static_cast<float>(row) + 0.5f) / kSkyRows;  // row 0 is the top
      const RgbaPixel p = ToPixel(sky.Evaluate(along));
      SetPixel(img, 0, row, p);
      SetPixel(img, 1, row, p);
    }
    return Textures::Add(std::move(img));
  }();
  return id;
}

SpriteRenderer& AddShape(World& world, const std::string& name, GameObject* parent, Vec3 at, Vec2 size,
                         float radius, Color color, int order) {
  GameObject& o = world.CreateObject(name);
  if (parent) o.SetParent(parent);
  o.transform().localPosition = at;
  SpriteRenderer& s = o.AddComponent<SpriteRenderer>();
  s.size = size;
  s.cornerRadius = radius;
  s.color = color;
  s.sortingOrder = order;
  s.interpolate = false;
  return s;
}

void AddSky(World& world) {
  GameObject& sky = world.CreateObject("Sky");
  sky.transform().localPosition = {0, (kSkyBottom + kSkyTop) / 2, 50};
  // One texture pixel per world unit, stretched over the whole sky.
  sky.transform().localScale = {kSkyHalfWidth, (kSkyTop - kSkyBottom) / kSkyRows, 1};
  SpriteRenderer& s = sky.AddComponent<SpriteRenderer>(Sprite::FromTexture(SkyTexture(), 1));
  s.sortingOrder = kSkyOrder;
  s.backdrop = true;  // with the hills and clouds, drawn once while the camera stands still
  s.interpolate = false;
}

void DressPlatform(World& world, GameObject& platform) {
  const PlayFieldLayout& field = GamePlayField();
  const Color wood = Color::FromBytes(206, 148, 100), woodLight = Color::FromBytes(232, 184, 132);
  const Color stand = Color::FromBytes(150, 104, 76);
  const Vec2 size = field.platformSize;
  AddShape(world, "Platform Board", &platform, {0, 0, 0}, size, 0.14f, wood, kBoardOrder);
  AddShape(world, "Platform Edge", &platform, {0, size.y / 2 - 0.07f, 0}, {size.x - 0.1f, 0.1f}, 0.05f,
           woodLight, kBoardOrder + 1);
  // Below the board: drawn over the pieces, it must not cover the board's lower edge either.
  AddShape(world, "Platform Stand", &platform, {0, -size.y / 2 - 1.0f, 0}, {size.x * 0.45f, 2.0f}, 0.1f,
           stand, kStandOrder);
}

void DressPad(World& world, GameObject& pad) {
  const PlayFieldLayout& field = GamePlayField();
  const Vec2 size = field.padSize, lip = field.padLip;
  AddShape(world, "Pad Tray", &pad, {0, 0, 0}, size, 0.12f, look::kCoral, kBoardOrder);
  for (float side : {-1.0f, 1.0f})
    AddShape(world, "Pad Lip", &pad, {side * (size.x - lip.x) / 2, size.y / 2 + lip.y / 2 - 0.02f, 0},
             {lip.x, lip.y + 0.04f}, lip.x / 2, look::kCoralDeep, kBoardOrder);
  AddShape(world, "Pad Stripe", &pad, {0, -0.02f, 0}, {size.x - 0.3f, 0.06f}, 0.03f, look::kSunny,
           kBoardOrder + 1);
}

void DressMarker(World& world, GameObject& marker, TextLabel& label) {
  const PlayFieldLayout& field = GamePlayField();
  // Dashes across the platform and a little beyond, so the best height reads against the tower.
  const float from = field.platformCentre.x - field.platformSize.x / 2 - 0.3f;
  const float to = field.platformCentre.x + field.platformSize.x / 2 + 0.3f;
  constexpr float kDash = 0.16f, kGap = 0.1f, kThickness = 0.035f;
  const Color dash = Color::FromBytes(255, 111, 105, 220);
  for (float x = from; x + kDash <= to; x += kDash + kGap)
    AddShape(world, "Marker Dash", &marker, {x + kDash / 2, 0, 0}, {kDash, kThickness}, kThickness / 2, dash,
             kMarkerOrder);
  GameObject& number = label.gameObject();
  number.SetParent(&marker);
  // Right-aligned in a box 1.6 units wide, ending inside the right edge of the starting view.
  number.transform().localPosition = {kNumberRightEdge - 0.8f, 0.2f, 0};
  label.fontSize = 26;
  label.color = look::kCoralDeep;
  label.align = TextAlign::Right;
  label.boxSize = {160, 40};  // label units
  label.sortingOrder = kMarkerOrder;
  label.Touch();
}

}  // namespace

void AddWorldLook(World& world, const WorldLookParts& parts) {
  if (Camera* c = parts.camera.GetComponent<Camera>()) c->backgroundColor = look::kSkyMid;
  AddSky(world);
  AddParallaxBackdrop(world, parts.camera);
  DressPlatform(world, parts.platform);
  if (parts.pad) DressPad(world, *parts.pad);
  if (parts.marker && parts.bestNumber) DressMarker(world, *parts.marker, *parts.bestNumber);
}

}  // namespace tt
