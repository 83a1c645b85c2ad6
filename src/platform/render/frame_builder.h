#pragma once
// Turns what a World shows into one DrawList: the main camera's background, then the world layer
// (sprites, shapes, lines and world-space labels, in sorting order), then the UI layers. Drawing reads
// the scene and never changes it, except that UI rectangles follow their parents' size.
#include <cstdint>
#include <unordered_map>

#include "platform/engine/lifetime.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_layout.h"

namespace tt {

class World;
class Font;
class Camera;
class Canvas;
class GameObject;
class TextLabel;
class LineRenderer;
class Image;
class Button;

// Where a sprite is drawn this frame: between its last two physics-step poses by `alpha` when physics
// moved it and nothing else has since, else where it stands now.
SpriteRenderer::Pose DrawnPose(SpriteRenderer& sprite, std::int64_t fixedSteps, double alpha);

class FrameBuilder {
 public:
  // Without a font, labels are not drawn.
  explicit FrameBuilder(Font* font) : font_(font) {}

  void Build(const World& world, double alpha, DrawList& out);

  struct Stats {
    int sprites = 0, lines = 0, labels = 0, images = 0;
    int layoutsMade = 0;  // label layouts computed this frame (text or style changed)
    int pictures = 0;     // UI shapes marked for the back-end to keep as pictures
    int offScreen = 0;    // sprites left out because nothing of them is on the screen
  };
  // Off, no UI shape is offered to the back-end as a picture (to compare the two).
  bool cacheUiShapes = true;
  const Stats& stats() const { return stats_; }

 private:
  struct CachedLayout {
    LifeRef life;
    std::uint64_t version = 0;
    TextLayoutOptions options;
    TextLayoutResult layout;
  };

  void DrawSprite(SpriteRenderer& s, const Camera& cam, std::int64_t steps, double alpha, DrawList& out);
  void DrawLine(const LineRenderer& l, const Camera& cam, DrawList& out);
  void DrawWorldLabel(const TextLabel& label, const Camera& cam, DrawList& out);
  void DrawUiObject(GameObject& o, Canvas& canvas, DrawList& out);
  void DrawImage(const Image& img, GameObject& o, Canvas& canvas, DrawList& out);
  void DrawUiLabel(const TextLabel& label, GameObject& o, Canvas& canvas, DrawList& out);
  void DrawFocusRing(const Button& button, DrawList& out);
  const TextLayoutResult& Layout(const TextLabel& label, const TextLayoutOptions& options);
  // Emits the glyphs of a laid-out label; `place` maps layout pixels (origin at the box centre) to
  // screen pixels. `tint`, when given, colours every glyph (an outline).
  template <class Place>
  void EmitGlyphs(const TextLabel& label, const TextLayoutResult& layout, int pixelSize,
                  float labelUnitsPerPixel, Place&& place, DrawList& out, const Color* tint = nullptr);

  struct Item {
    int order;
    float z;
    std::uint64_t serial;
    SpriteRenderer* sprite;
    const LineRenderer* line;
    const TextLabel* label;
  };

  Font* font_;
  // Kept from frame to frame, so that a steady frame allocates nothing.
  std::vector<Item> items_;
  std::vector<Vec2> outline_;
  LineOutline wedge_;
  std::vector<Color> colors_;
  std::unordered_map<const TextLabel*, CachedLayout> layouts_;
  Stats stats_;
};

}  // namespace tt
