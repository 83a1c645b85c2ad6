/*
 * Fills a world given by the caller with a fixed scene: first the camera and the objects placed in
 * world units, then a canvas whose children are placed from anchors. The positions and colours
 * that matter to pixel probes come from the constants in the header, so the drawing and the checks
 * share one source. The disc pictures are generated and put in the shared texture store, and the
 * sprites refer to them by id. Nothing here runs a frame or animates; even the title's wave is set
 * once, letter by letter.
 */
#include "support/render_demo.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/color_gradient.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace tt::testing {

// Coverage is the radius less the distance from the disc's centre to the pixel's centre, held to 0
// to 1. With size 100 the radius is 50; pixel (0, 50) lies about 49.5 away, so its cover is about
// 0.497 and an alpha of 255 becomes 126. Only alpha is scaled: the colour stays whole even where
// the pixel is clear.
TextureId MakeDiscTexture(int size, Color color) {
  RgbaImage img(size, size);
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      const float cover = std::clamp(r - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      RgbaPixel p = ToPixel(color);
      p.a = static_cast<std::uint8_t>(p.a * cover);
      SetPixel(img, x, y, p);
    }
  return Textures::Add(std::move(img));
}

namespace {

// Both anchors sit on one point of the parent, so the size does not stretch with it and pos is an
// offset from that point. The counter's anchor {0, 1} with {90, -80} puts it 90 right of and 80
// below the canvas's top left corner.
GameObject& UiObject(World& world, const char* name, GameObject& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject& o = world.CreateObject(name);
  o.SetParent(&parent);
  UIRect& r = o.AddComponent<UIRect>();
  r.anchorMin = r.anchorMax = anchor;
  r.sizeDelta = size;
  r.SetAnchoredPosition(pos);
  return o;
}

}  // namespace

void BuildRenderDemo(World& world) {
  GameObject& cam = world.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().localPosition = DemoLayout::kCamera;
  Camera& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = DemoLayout::kCameraSize;
  camera.backgroundColor = kSky;

  GameObject& platform = world.CreateObject("Platform");
  platform.SetTag("Platform");
  // The platform's top edge is at -3.5 + 0.5 / 2 = -3.25, just where the piece's lower edge falls:
  // -2.75 - 0.5. Moving one without the other breaks the resting contact.
  platform.transform().localPosition = Vec3(DemoLayout::kPlatformCentre);
  SpriteRenderer& ps = platform.AddComponent<SpriteRenderer>();
  ps.size = DemoLayout::kPlatformSize;
  ps.cornerRadius = 0.15f;
  ps.color = kPlatformColor;

  GameObject& pad = world.CreateObject("Spawn Pad");
  pad.transform().localPosition = {0, 1.5f, 0};
  SpriteRenderer& pads = pad.AddComponent<SpriteRenderer>();
  pads.size = {1.4f, 0.18f};
  pads.cornerRadius = 0.09f;
  pads.color = Color::FromBytes(255, 204, 92);

  // 100 pixels shown at 100 pixels per unit make the piece one unit across, as kPieceSize says;
  // change both numbers together.
  const TextureId disc = MakeDiscTexture(100, kPieceColor);
  GameObject& piece = world.CreateObject("Piece");
  piece.SetTag("StuckAsset");
  piece.transform().localPosition = Vec3(DemoLayout::kPieceCentre);
  SpriteRenderer& pieceSprite = piece.AddComponent<SpriteRenderer>(Sprite::FromTexture(disc, 100));
  pieceSprite.sortingOrder = 1;

  GameObject& second = world.CreateObject("Piece 2");
  second.transform().localPosition = {-0.6f, -2.6f, 0};
  // Turning and uneven scaling together make the one-unit disc a tilted ellipse, 1.2 by 0.8 units,
  // so the frame also covers a sprite whose transform is not plain.
  second.transform().localRotation = 30;
  second.transform().localScale = {1.2f, 0.8f, 1};
  SpriteRenderer& secondSprite = second.AddComponent<SpriteRenderer>(
      Sprite::FromTexture(MakeDiscTexture(64, Color::FromBytes(255, 204, 92)), 64));
  secondSprite.sortingOrder = 1;

  GameObject& aim = world.CreateObject("Aim Line");
  LineRenderer& line = aim.AddComponent<LineRenderer>();
  const ColorGradient power({{0, Color::FromBytes(150, 206, 180)},
                             {0.5f, Color::FromBytes(255, 204, 92)},
                             {1, Color::FromBytes(255, 111, 105)}});
  line.SetPosition(0, {-1.5f, 0.5f, 0});
  line.SetPosition(1, {1.5f, 3.5f, 0});
  line.startWidth = 0;
  line.endWidth = 0.5f;
  line.numCapVertices = 10;
  // The line runs 3 units across and 3 up, so it is about 4.24 long and the gradient is read at
  // 0.424, most of the way from the first stop to the middle one. Both ends get that one colour;
  // the gradient does not run along the line.
  const float length = Vec3::Distance(line.GetPosition(0), line.GetPosition(1));
  line.startColor = line.endColor = power.Evaluate(length / 10);
  line.sortingOrder = 5;

  GameObject& canvasObject = world.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>();

  GameObject& counter = UiObject(world, "Food Counter", canvasObject, {0, 1}, {90, -80}, {140, 90});
  Image& panel = counter.AddComponent<Image>(kCounterPanelColor);
  panel.cornerRadius = 24;
  TextLabel& count = counter.AddComponent<TextLabel>("20");
  count.fontSize = 52;

  GameObject& title = UiObject(world, "Title", canvasObject, {0.5f, 1}, {0, -200}, {500, 100});
  TextLabel& titleText = title.AddComponent<TextLabel>(
      "<color=#FFCC5C>T<color=#FF6F69>O<color=#FFCC5C>T<color=#FF6F69>T<color=#FFCC5C>E<color=#FF6F69>R"
      "<color=#FFCC5C>T<color=#FF6F69>O<color=#FFCC5C>P");
  titleText.fontSize = 72;
  // A frozen moment of the title's wave: letters rise and fall along the word, and pulse in turn.
  for (int i = 0; i < titleText.CharacterCount(); ++i) {
    // With a step of 0.7 radians, letter 0 has no offset, letter 2 about 9.9 and letter 6 about
    // -8.7, so a single word shows offsets both ways.
    titleText.SetCharOffsetY(i, 10 * std::sin(i * 0.7f));
    titleText.SetCharScale(i, (i % 2) ? 1.12f : 1.0f);
  }

  GameObject& button = UiObject(world, "Settings Button", canvasObject, {1, 1}, {-70, -70}, {90, 90});
  Image& bimg = button.AddComponent<Image>(Color::FromBytes(255, 255, 255, 230));
  // Half the side of 90, which rounds the square into a circle.
  bimg.cornerRadius = 45;
  button.AddComponent<Button>();
  // The parent is the button, not the canvas, so the centre anchor keeps the icon in the middle of
  // the button wherever that is placed.
  GameObject& icon = UiObject(world, "Icon", button, {0.5f, 0.5f}, {0, 0}, {40, 40});
  icon.AddComponent<Image>(kPlatformColor).cornerRadius = 8;

  GameObject& height = UiObject(world, "Height", canvasObject, {0.5f, 0}, {0, 80}, {500, 60});
  // The escapes are the UTF-8 bytes of accented letters, so the label tests text beyond ASCII
  // whatever encoding the source is read in.
  TextLabel& heightText = height.AddComponent<TextLabel>("height:  3.5  H\xC3\xB6he \xC3\xBC\xC3\xA4");
  heightText.fontSize = 34;
  heightText.color = Color::FromBytes(70, 64, 90);
}

}  // namespace tt::testing
