/*
 * Turns the state of a world into one DrawList of screen-space triangles. World sprites, lines and
 * labels are gathered, sorted from back to front and drawn through the main camera; the canvases'
 * images and labels follow, then the ring of the keyboard focus. After each thing drawn a cut is
 * marked, so a back-end can reuse the picture up to there. Outlines, colours and the item list
 * live in members that are refilled at each use, and text layouts are kept between frames until
 * the label changes or goes away.
 */
#include "platform/render/frame_builder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/font.h"
#include "platform/render/geometry.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace tt {

namespace {

// The same colour as a camera's default background.
const Color kNoCameraBackground = Color::FromBytes(196, 228, 236);
// Below this many pixels across, a UI image or label is too small to see and is left out.
constexpr float kInvisiblePixels = 0.5f;
// A shape larger than about a 1080 x 1920 screen is not worth the memory of a picture.
constexpr float kMostPicturePixels = 2.2e6f;

// Counter-clockwise with y up: (1, 0) turned by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Turns the short way round: from 350 to 10 the difference of -340 becomes 20, so halfway is 360
// and not 180. The result may lie outside 0..360, which does no harm to a sine or cosine.
float LerpAngle(float a, float b, float t) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return a + d * t;
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The shrink of a held button, applied to it and everything under it.
struct PressScale {
  // In the space TransformPoint gives, before the canvas maps it to the screen.
  Vec3 centre;
  float factor = 1;
  // Scales x and y about the centre: with centre 100 and factor 0.9, a point at 140 moves to 136.
  // At factor 1 the point is returned untouched, free of rounding.
  Vec3 Apply(Vec3 p) const {
    return factor == 1
               ? p
               : Vec3{centre.x + (p.x - centre.x) * factor, centre.y + (p.y - centre.y) * factor, p.z};
  }
};

// Looks from the object up to its canvas and takes the nearest button that is held, so nested held
// buttons do not multiply. The search stops at the canvas object before looking for a button on
// it. With none held, the default factor of 1 changes nothing.
PressScale PressScaleFor(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (p->GetComponent<Canvas>()) break;
    if (const Button* b = p->GetComponent<Button>(); b && b->IsPressed())
      return {p->transform().position(), b->pressedScale};
  }
  return {};
}

// True when all the points lie beyond one edge of the screen, by more than `margin` pixels: nothing of
// what they outline would be drawn (a toppled piece falling into the depth below the view).
bool OffScreen(std::span<const Vec2> points, float margin) {
  // The points must all be past the same edge: a large shape with corners beyond different edges
  // may still cross the screen. An empty set of points counts as off screen.
  const Vec2 screen = Screen::size();
  auto all = [&](auto beyond) { return std::all_of(points.begin(), points.end(), beyond); };
  return all([&](Vec2 p) { return p.x < -margin; }) || all([&](Vec2 p) { return p.y < -margin; }) ||
         all([&](Vec2 p) { return p.x > screen.x + margin; }) ||
         all([&](Vec2 p) { return p.y > screen.y + margin; });
}

// The result may differ from the wanted size by rounding or clamping; callers derive their units
// per pixel from it, so the text keeps its size on screen.
int RasterSize(float pixels) {
  return std::clamp(static_cast<int>(std::lround(pixels)), Font::kMinPixelSize, Font::kMaxPixelSize);
}

}  // namespace

// Blends between the poses of the last two fixed steps, so motion looks smooth when frames and
// steps do not line up: from x 2 to x 4 at alpha 0.25 the sprite is drawn at 2.5.
SpriteRenderer::Pose DrawnPose(SpriteRenderer& sprite, std::int64_t fixedSteps, double alpha) {
  const Transform& t = sprite.transform();
  const SpriteRenderer::Pose now{t.position(), t.rotation()};
  const SpriteRenderer::StepHistory& h = sprite.history();
  // When the history is not from this step, or the object has been moved since it was recorded,
  // the blend would show a place it has left, so the present pose is used.
  if (!sprite.interpolate || h.step != fixedSteps || !(h.current == now)) return now;
  const float a = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
  return {h.previous.position + (h.current.position - h.previous.position) * a,
          LerpAngle(h.previous.rotation, h.current.rotation, a)};
}

void FrameBuilder::Build(const World& world, double alpha, DrawList& out) {
  out.Clear();
  stats_ = {};
  Camera* cam = Camera::Main(world);
  out.clearColor = cam ? cam->backgroundColor : kNoCameraBackground;

  // Labels that are gone take their layouts with them.
  std::erase_if(layouts_, [](const auto& kv) { return !Alive(kv.second.life); });

  if (cam) {
    // Reused from frame to frame, so its storage is kept.
    std::vector<Item>& items = items_;
    items.clear();
    for (SpriteRenderer* s : SpriteRenderer::All(world))
      if (s->enabled)
        items.push_back({s->sortingOrder, s->transform().position().z, s->serial(), s, nullptr, nullptr});
    // A line has one depth for sorting, that of its first point.
    for (const LineRenderer* l : LineRenderer::All(world))
      if (l->enabled)
        items.push_back({l->sortingOrder, l->GetPosition(0).z, l->serial(), nullptr, l, nullptr});
    // Labels under a canvas are left to the UI pass below, or they would be drawn twice.
    for (const TextLabel* t : TextLabel::All(world))
      if (t->enabled && !Canvas::Of(t->gameObject()))
        items.push_back({t->sortingOrder, t->transform().position().z, t->serial(), nullptr, nullptr, t});
    // Serials are unique, so a plain sort (which needs no buffer) is stable.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      // The sorting order decides first, then depth: the camera looks along +z, so a larger z is
      // further away.
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;  // further back first
      return a.serial < b.serial;
    });
    const std::int64_t steps = world.clock().fixedSteps;
    std::size_t first = 0;
    // The backdrop is just the unbroken run of backdrop sprites at the start of the sorted list.
    // One that sorts behind any other item is drawn in the loop below like the rest.
    for (; first < items.size() && items[first].sprite && items[first].sprite->backdrop; ++first)
      DrawSprite(*items[first].sprite, *cam, steps, alpha, out);
    // The backdrop's key stands for the background colour and everything in it.
    if (first > 0) out.backdrop = {static_cast<std::uint32_t>(out.batches.size()), out.Cut()};
    for (std::size_t i = first; i < items.size(); ++i) {
      const Item& it = items[i];
      if (it.sprite) DrawSprite(*it.sprite, *cam, steps, alpha, out);
      if (it.line) DrawLine(*it.line, *cam, out);
      if (it.label) DrawWorldLabel(*it.label, *cam, out);
      // An item that added nothing, such as a sprite off screen, makes no new cut.
      out.Cut();
    }
  }

  // Outside the camera's block, so the UI shows even in a world without a camera.
  Canvas::ForEachInDrawOrder(world, [&](GameObject& o, Canvas& c) {
    DrawUiObject(o, c, out);
    out.Cut();
  });
  if (const Button* focused = KeyFocus::Focused(world)) {
    DrawFocusRing(*focused, out);
    out.Cut();
  }
}

// The ring of the keyboard's focus: the game's dark ink inside a white edge.
constexpr Color kFocusRingDark = Color::FromBytes(46, 86, 80);
constexpr Color kFocusRingLight = Color::FromBytes(255, 255, 255);

// A ring around the button the keyboard's focus is on, over everything, in two colours so that it shows
// on a light panel and on a dark one alike.
void FrameBuilder::DrawFocusRing(const Button& button, DrawList& out) {
  const GameObject& o = button.gameObject();
  const UIRect* rect = o.GetComponent<UIRect>();
  const Canvas* canvas = Canvas::Of(o);
  if (!rect || !canvas) return;
  // Starts inside out, so the first corner sets both ends. All four corners are needed because the
  // button may be rotated; the ring is the upright box around them.
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const Vec2 corner : {rect->localMin(), rect->localMax(), Vec2{rect->localMin().x, rect->localMax().y},
                            Vec2{rect->localMax().x, rect->localMin().y}}) {
    const Vec2 p = canvas->CanvasToScreen(o.transform().TransformPoint(Vec3(corner)).xy());
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // At least one pixel per unit, so the ring does not thin away on a small canvas.
  const float unit = std::max(1.0f, canvas->ScaleFactor());
  struct Band {
    float from, to;
    Color color;
  };
  // Distances outward from the button's box, in units: at a scale of 2 the dark band covers 6 to
  // 14 pixels and the light one 14 to 18, so they meet without a gap.
  for (const Band& band : {Band{3, 7, kFocusRingDark}, Band{7, 9, kFocusRingLight}}) {
    const float a = band.from * unit, b = band.to * unit;
    // lo and hi are the band's inner edge, lo2 and hi2 its outer edge.
    const Vec2 lo{low.x - a, low.y - a}, hi{high.x + a, high.y + a};
    const Vec2 lo2{low.x - b, low.y - b}, hi2{high.x + b, high.y + b};
    // Bottom, top, left, right. The first two run the full width and the others fill just the
    // height between them, so the corners are not covered twice.
    const Vec2 sides[4][4] = {{lo2, {hi2.x, lo2.y}, {hi2.x, lo.y}, {lo2.x, lo.y}},
                              {{lo2.x, hi.y}, {hi2.x, hi.y}, hi2, {lo2.x, hi2.y}},
                              {{lo2.x, lo.y}, lo, {lo.x, hi.y}, {lo2.x, hi.y}},
                              {{hi.x, lo.y}, {hi2.x, lo.y}, {hi2.x, hi.y}, hi}};
    for (const auto& side : sides)
      FillConvex(out, side, band.color, 0);
  }
}

void FrameBuilder::DrawSprite(SpriteRenderer& s, const Camera& cam, std::int64_t steps, double alpha,
                              DrawList& out) {
  // Position and rotation come from the blended pose, while the scale is the present one.
  const SpriteRenderer::Pose pose = DrawnPose(s, steps, alpha);
  const Vec3 lossy = s.transform().lossyScale();
  const Vec3 scale{lossy.x * s.stretch.x, lossy.y * s.stretch.y, lossy.z};
  auto toScreen = [&](Vec2 local) {
    const Vec2 w = Rotate({local.x * scale.x, local.y * scale.y}, pose.rotation);
    return cam.WorldToScreenPoint({pose.position.x + w.x, pose.position.y + w.y, pose.position.z}).xy();
  };
  // Counted before the checks below, so a sprite off screen adds to both counts.
  ++stats_.sprites;
  if (s.sprite) {
    const RgbaImage* img = Textures::Get(s.sprite->texture);
    if (!img) return;
    const Vec2 size = s.sprite->size();
    // The pivot is a fraction of the size: for a 2 x 1 sprite with pivot (0.5, 0.5), the lower
    // corner is (-1, -0.5).
    const Vec2 lo{-s.sprite->pivot.x * size.x, -s.sprite->pivot.y * size.y};
    const Vec2 hi{lo.x + size.x, lo.y + size.y};
    // Bottom-left, bottom-right, top-right, top-left; the flip below relies on this order.
    std::array<Vec2, 4> c = {toScreen(lo), toScreen({hi.x, lo.y}), toScreen(hi), toScreen({lo.x, hi.y})};
    if (OffScreen(c, 1)) {
      ++stats_.offScreen;
      return;
    }
    // Swapping left and right corners mirrors the picture inside the same quad, so the sprite
    // stays in place even when its pivot is off centre.
    if (s.flipX) c = {c[1], c[0], c[3], c[2]};
    TexturedQuad(out, s.sprite->texture, c, s.sprite->rect, img->width, img->height, s.color);
    return;
  }
  // The radius in pixels sets just the number of corner segments; the outline itself is built in
  // local units. The smaller scale counts when the two differ.
  const float radiusPx =
      s.cornerRadius * cam.PixelsPerUnit() * std::min(std::abs(scale.x), std::abs(scale.y));
  // Scratch storage shared with DrawImage: its points hold until the next outline is built.
  std::vector<Vec2>& outline = outline_;
  RoundedRectOutline({-s.size.x * 0.5f, -s.size.y * 0.5f}, {s.size.x * 0.5f, s.size.y * 0.5f}, s.cornerRadius,
                     CornerSegmentsFor(radiusPx), outline);
  for (Vec2& p : outline)
    p = toScreen(p);
  // The margin is wider here because the soft edge reaches past the outline.
  if (OffScreen(outline, kDefaultFeather + 1)) {
    ++stats_.offScreen;
    return;
  }
  FillConvex(out, outline, s.color);
}

void FrameBuilder::DrawLine(const LineRenderer& l, const Camera& cam, DrawList& out) {
  const float ppu = cam.PixelsPerUnit();
  const Vec2 a = cam.WorldToScreenPoint(l.GetPosition(0)).xy();
  const Vec2 b = cam.WorldToScreenPoint(l.GetPosition(1)).xy();
  LineOutline& shape = wedge_;
  // Widths are in world units, so they are turned into pixels to match the end points.
  WedgeOutline(a, b, l.startWidth * ppu, l.endWidth * ppu, l.numCapVertices, shape);
  if (shape.points.empty()) return;
  std::vector<Color>& colors = colors_;
  colors.clear();
  // Each outline point has its place along the line, which picks its share of the two end colours.
  for (float t : shape.along)
    colors.push_back(Color::Lerp(l.startColor, l.endColor, t));
  FillConvex(out, shape.points, colors);
  ++stats_.lines;
}

// Keeps one layout per label and makes it again when the text version or an option differs. The
// reference is to the cached entry, which a later call for the same label may overwrite.
const TextLayoutResult& FrameBuilder::Layout(const TextLabel& label, const TextLayoutOptions& options) {
  CachedLayout& c = layouts_[&label];
  // The table is keyed by address, and a new label may get the address of a deleted one; the life
  // check keeps it from inheriting the old layout.
  const bool same = Alive(c.life) && c.version == label.version() &&
                    c.options.pixelSize == options.pixelSize && c.options.box == options.box &&
                    c.options.align == options.align && c.options.verticalAlign == options.verticalAlign &&
                    c.options.wrap == options.wrap && c.options.shrinkToFit == options.shrinkToFit;
  if (!same) {
    c.life = label.life();
    c.version = label.version();
    c.options = options;
    LayoutTextInto(label.characters(), *font_, options, c.layout);
    ++stats_.layoutsMade;
  }
  return c.layout;
}

// Emits one quad per visible character. The layout is in raster pixels, and `place` takes such a
// point to the screen, so world and UI text share this code. A `tint` replaces the characters' own
// colours, as the outline needs.
template <class Place>
void FrameBuilder::EmitGlyphs(const TextLabel& label, const TextLayoutResult& layout, int pixelSize,
                              float labelUnitsPerPixel, Place&& place, DrawList& out, const Color* tint) {
  for (const PlacedChar& pc : layout.chars) {
    // The reference is used up within this pass, as the next GetGlyph may end it.
    const Glyph& g = font_->GetGlyph(pc.code, pixelSize);
    if (g.texture == kNoTexture) continue;
    const RgbaImage* page = Textures::Get(g.texture);
    if (!page) continue;
    const TextLabel::CharTransform ct = label.charTransform(pc.slot);
    // y points up: the glyph's top is above the baseline, and its bottom is the top less the
    // picture's height.
    const float x0 = pc.x + g.left, y1 = pc.baseline + g.top;
    const float x1 = x0 + static_cast<float>(g.rect.w), y0 = y1 - static_cast<float>(g.rect.h);
    // A character's own scale works about the middle of its picture, so it grows in place.
    const Vec2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    // The offset is in label units: 6 units at 0.5 units per pixel lift the character by 12
    // pixels.
    const float lift = labelUnitsPerPixel > 0 ? ct.offsetY / labelUnitsPerPixel : 0;
    auto corner = [&](float x, float y) {
      const Vec2 p{centre.x + (x - centre.x) * ct.scale, centre.y + (y - centre.y) * ct.scale + lift};
      return place(p);
    };
    Color color = label.color;
    // A character's own colour replaces the label's, but its alpha is multiplied by the label's,
    // so a fading label fades as a whole: 0.5 in a label at 0.5 gives 0.25. The tint below does
    // the same.
    if (pc.color) color = {pc.color->r, pc.color->g, pc.color->b, pc.color->a * label.color.a};
    if (tint) color = {tint->r, tint->g, tint->b, tint->a * label.color.a};
    TexturedQuad(out, g.texture, {corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)}, g.rect,
                 page->width, page->height, color);
  }
}

void FrameBuilder::DrawWorldLabel(const TextLabel& label, const Camera& cam, DrawList& out) {
  if (!font_ || label.text().empty()) return;
  const float ppu = cam.PixelsPerUnit();
  const float sizeWorld = label.fontSize * kWorldUnitsPerLabelUnit;
  // Rasterised at about the size it has on screen, so the glyph pictures are hardly stretched.
  const int px = RasterSize(sizeWorld * ppu);
  // Makes up for the rounding: a font size of 36 that comes to 40.4 pixels is rasterised at 40,
  // with 0.9 units to a pixel, so 40 pixels still span 36 units.
  const float labelUnitsPerPixel = label.fontSize / static_cast<float>(px);
  const float worldPerPixel = labelUnitsPerPixel * kWorldUnitsPerLabelUnit;
  TextLayoutOptions opt;
  opt.pixelSize = px;
  // The box goes into the layout's pixels: at 0.9 units per pixel, 90 units become 100.
  opt.box = label.boxSize * (1 / labelUnitsPerPixel);
  opt.align = label.align;
  opt.verticalAlign = label.verticalAlign;
  opt.wrap = label.wrap;
  opt.shrinkToFit = label.shrinkToFit;
  const TextLayoutResult& layout = Layout(label, opt);
  const Transform& t = label.transform();
  // Glyphs are taken at the layout's size, which may be below px when text is shrunk to fit. The
  // units per pixel stay those of px, so shrunk text does come out smaller.
  EmitGlyphs(
      label, layout, layout.pixelSize, labelUnitsPerPixel,
      [&](Vec2 p) { return cam.WorldToScreenPoint(t.TransformPoint(Vec3(p * worldPerPixel))).xy(); }, out);
  ++stats_.labels;
}

void FrameBuilder::DrawUiObject(GameObject& o, Canvas& canvas, DrawList& out) {
  UIRect* rect = o.GetComponent<UIRect>();
  // Must come before the drawing below, which reads the rectangle and the transform.
  if (rect) rect->FollowParent();
  // The image comes first, so a label on the same object lies over it. An image needs a rectangle;
  // a label can do without one.
  if (const Image* img = o.GetComponent<Image>(); img && img->enabled && rect)
    DrawImage(*img, o, canvas, out);
  if (const TextLabel* label = o.GetComponent<TextLabel>(); label && label->enabled)
    DrawUiLabel(*label, o, canvas, out);
}

void FrameBuilder::DrawImage(const Image& img, GameObject& o, Canvas& canvas, DrawList& out) {
  // Relies on DrawUiObject having checked that the rectangle exists.
  const UIRect& rect = *o.GetComponent<UIRect>();
  const Transform& t = o.transform();
  const PressScale press = PressScaleFor(o);
  // From local units through the object's transform, then the held button's shrink, then the
  // canvas to screen pixels.
  auto toScreen = [&](Vec2 local) {
    return canvas.CanvasToScreen(press.Apply(t.TransformPoint(Vec3(local))).xy());
  };
  // Something scaled down to nothing (a panel that grows into view from scale 0) is not drawn: the
  // rasteriser would still light a pixel for it.
  {
    // Three corners give the lengths of two neighbouring sides, which also holds when the image is
    // rotated.
    const Vec2 a = toScreen(rect.localMin()), b = toScreen(rect.localMax()),
               c = toScreen({rect.localMin().x, rect.localMax().y});
    if ((b - c).Magnitude() < kInvisiblePixels || (c - a).Magnitude() < kInvisiblePixels) return;
  }
  Color color = img.color;
  // The tint is for the button's own image, unlike the shrink, which reaches everything under the
  // button.
  if (const Button* b = o.GetComponent<Button>(); b && b->IsPressed())
    color = Multiply(color, b->pressedTint);
  Vec2 lo = rect.localMin(), hi = rect.localMax();
  ++stats_.images;
  if (img.sprite) {
    const RgbaImage* tex = Textures::Get(img.sprite->texture);
    // An empty picture rectangle would lead to a division by zero in the aspect below.
    if (!tex || img.sprite->rect.w <= 0 || img.sprite->rect.h <= 0) return;
    if (img.preserveAspect) {
      // Fits the picture into the rectangle around its centre: a square picture in 200 x 100 is
      // limited by the height and becomes 100 x 100, while in 100 x 200 the width limits it to the
      // same size.
      const float want = static_cast<float>(img.sprite->rect.w) / static_cast<float>(img.sprite->rect.h);
      const float w = hi.x - lo.x, h = hi.y - lo.y;
      const Vec2 c{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
      const Vec2 half =
          (w / std::max(h, 1e-6f) > want) ? Vec2{h * want * 0.5f, h * 0.5f} : Vec2{w * 0.5f, w / want * 0.5f};
      lo = c - half;
      hi = c + half;
    }
    TexturedQuad(out, img.sprite->texture,
                 {toScreen(lo), toScreen({hi.x, lo.y}), toScreen(hi), toScreen({lo.x, hi.y})},
                 img.sprite->rect, tex->width, tex->height, color);
    return;
  }
  const Vec3 s = t.lossyScale();
  const float radiusPx = img.cornerRadius * canvas.ScaleFactor() * std::min(std::abs(s.x), std::abs(s.y));
  std::vector<Vec2>& outline = outline_;
  const int segments = CornerSegmentsFor(radiusPx);
  RoundedRectOutline(lo, hi, img.cornerRadius, segments, outline);
  // Gathers the shape's bounds on screen while the outline is turned into pixels in place.
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (Vec2& p : outline) {
    p = toScreen(p);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // A rounded card is many triangles; a plain rectangle only a few, not worth a picture.
  const bool picture =
      cacheUiShapes && segments > 0 && (high.x - low.x + 4) * (high.y - low.y + 4) <= kMostPicturePixels;
  // Gives the card a batch of its own, since a picture stands for one whole batch. The 4 added to
  // each side above covers the rounding and the soft-edge room below: from 3.7 to 10.2 the
  // estimate is 10.5 and the picture 10 pixels wide.
  if (picture) out.Seal();
  const std::size_t batches = out.batches.size();
  FillConvex(out, outline, color);
  // When the fill added no batch there is nothing to stand for, and the last batch would belong to
  // something else.
  if (!picture || out.batches.size() == batches) return;
  // A pixel of room on each side for the soft edge.
  const Vec2 origin{std::floor(low.x) - 1, std::floor(low.y) - 1};
  const auto batch = static_cast<std::uint32_t>(out.batches.size() - 1);
  // The key is taken relative to the whole-pixel origin, so a card that moves by whole pixels
  // keeps its key and its cached picture.
  out.pictures.push_back({batch, BatchKey(out, batch, origin), static_cast<int>(origin.x),
                          static_cast<int>(origin.y), static_cast<int>(std::ceil(high.x) + 1 - origin.x),
                          static_cast<int>(std::ceil(high.y) + 1 - origin.y)});
  // Keeps the next shape out of this batch, which would otherwise change after its key was taken.
  out.Seal();
  ++stats_.pictures;
}

void FrameBuilder::DrawUiLabel(const TextLabel& label, GameObject& o, Canvas& canvas, DrawList& out) {
  if (!font_ || label.text().empty()) return;
  const float scale = canvas.ScaleFactor();
  const int px = RasterSize(label.fontSize * scale);
  const float unitsPerPixel = label.fontSize / static_cast<float>(px);
  // Without a rectangle the label uses its own box around the object's origin; with one, the
  // rectangle's size and centre take over.
  Vec2 box = label.boxSize;
  Vec2 centre{0, 0};
  if (const UIRect* rect = o.GetComponent<UIRect>()) {
    box = rect->size();
    centre = (rect->localMin() + rect->localMax()) * 0.5f;
  }
  TextLayoutOptions opt;
  opt.pixelSize = px;
  opt.box = box * (1 / unitsPerPixel);
  opt.align = label.align;
  opt.verticalAlign = label.verticalAlign;
  opt.wrap = label.wrap;
  opt.shrinkToFit = label.shrinkToFit;
  const TextLayoutResult& layout = Layout(label, opt);
  const Transform& t = o.transform();
  const PressScale press = PressScaleFor(o);
  const Vec3 s = t.lossyScale();
  // The object's scale is not part of the raster size, so it is tested here: a font size of 20 at
  // canvas scale 1 and object scale 0.02 comes to 0.4 pixels and is left out.
  if (std::abs(s.x) * scale * label.fontSize < kInvisiblePixels ||
      std::abs(s.y) * scale * label.fontSize < kInvisiblePixels)
    return;  // scaled down to nothing: every glyph would be a stray pixel
  if (label.outlineWidth > 0 && label.outlineColor.a > 0) {
    // The outline is the characters drawn in its colour around their place, eight ways, under them.
    const float r = label.outlineWidth / unitsPerPixel;
    for (int k = 0; k < 8; ++k) {
      // The step is an eighth of a turn, 45 degrees, in radians.
      const float angle = static_cast<float>(k) * 0.7853982f;
      const Vec2 shift{r * std::cos(angle), r * std::sin(angle)};
      EmitGlyphs(
          label, layout, layout.pixelSize, unitsPerPixel,
          [&](Vec2 p) {
            // The shift is added in layout pixels, so the outline follows the text's rotation,
            // scale and press shrink.
            return canvas.CanvasToScreen(
                press.Apply(t.TransformPoint(Vec3(centre + (p + shift) * unitsPerPixel))).xy());
          },
          out, &label.outlineColor);
    }
  }
  // Drawn after all eight outline copies, so no character's outline covers the face of its
  // neighbour.
  EmitGlyphs(
      label, layout, layout.pixelSize, unitsPerPixel,
      [&](Vec2 p) {
        return canvas.CanvasToScreen(press.Apply(t.TransformPoint(Vec3(centre + p * unitsPerPixel))).xy());
      },
      out);
  ++stats_.labels;
}

}  // namespace tt
