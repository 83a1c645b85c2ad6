#pragma once
// Small helpers for building UI in scene builders: a canvas, an object placed in its parent's
// rectangle, a rounded panel, a styled label. They only create and set things; no behaviour.
#include <string>

#include "platform/engine/math.h"
#include "platform/ui/text_label.h"

namespace tt {

class GameObject;
class Image;
class UIRect;
class World;

// Where a UI object sits: both anchors at `anchor` (0..1 of the parent), its pivot `pivot`, standing
// `position` canvas units from the anchor, `size` units large.
struct UiPlace {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
};

GameObject& AddCanvas(World& world, std::string name, int sortingOrder);

// A new object under `parent`, placed by `place`.
GameObject& AddUiObject(World& world, std::string name, GameObject& parent, const UiPlace& place);
// Moves an existing object under `parent` and gives it a rectangle (or reuses the one it has).
UIRect& PlaceUi(GameObject& object, GameObject& parent, const UiPlace& place);
// Anchors 0..1 and no extra size: the object covers its parent.
UIRect& StretchUi(GameObject& object);

Image& AddPanel(GameObject& object, Color color, float cornerRadius);

struct TextStyle {
  float size = 32;
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;
};
// Styles the label on `object`, adding one when it has none.
TextLabel& StyleText(GameObject& object, const TextStyle& style);

}  // namespace tt
