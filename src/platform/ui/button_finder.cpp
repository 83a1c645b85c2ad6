#include "platform/ui/button_finder.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/echoed_text.h"
#include "platform/engine/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

namespace tt {

namespace {

// An inactive object hides its whole subtree, while a disabled label hides just its own text. The
// whole text must match exactly: "Play" does not find "Play again".
bool ShowsText(const GameObject& object, std::string_view text) {
  if (!object.activeInHierarchy()) return false;
  if (const TextLabel* label = object.GetComponent<TextLabel>();
      label && label->enabled && label->text() == text)
    return true;
  for (const GameObject* child : object.children())
    if (ShowsText(*child, text)) return true;
  return false;
}

std::optional<Vec2> ScreenMiddle(const GameObject& object) {
  const UIRect* rect = object.GetComponent<UIRect>();
  const Canvas* canvas = Canvas::Of(object);
  if (!rect || !canvas) return std::nullopt;
  const Vec2 lo = rect->localMin(), hi = rect->localMax();
  const Vec3 middle = object.transform().TransformPoint({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0});
  return canvas->CanvasToScreen({middle.x, middle.y});
}

// A finger needs something to press: a button shrunk to a speck (a screen not grown into view yet) is
// not pressable, even though its middle point is still inside it.
constexpr float kSmallestPixels = 8;

// Call only after ScreenMiddle has returned a point: that proves the rect and canvas dereferenced
// here exist.
bool LargeEnough(const GameObject& object) {
  const UIRect* rect = object.GetComponent<UIRect>();
  const Canvas* canvas = Canvas::Of(object);
  const Vec3 scale = object.transform().lossyScale();
  const Vec2 size = rect->size();
  const float k = canvas->ScaleFactor();
  // A side of 100 units at scale 0.1 and 0.5 pixels per unit covers 5 pixels, too few to press.
  // The absolute value lets mirrored objects, with negative scale, pass.
  return std::abs(size.x * scale.x) * k >= kSmallestPixels &&
         std::abs(size.y * scale.y) * k >= kSmallestPixels;
}

bool OnScreen(Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
         p.y < static_cast<float>(Screen::height());
}

// Where a press at the button's middle would land on it, or nothing when it cannot be pressed now.
std::optional<Vec2> Reachable(const World& world, GameObject& o, const Button& b) {
  if (!b.IsActive() || !b.interactable) return std::nullopt;
  const std::optional<Vec2> middle = ScreenMiddle(o);
  if (!middle || !OnScreen(*middle) || !LargeEnough(o)) return std::nullopt;
  if (UIInput::TopButtonAt(world, *middle) != &b) return std::nullopt;
  return middle;
}

// Buttons whose middles are this close in height stand in one row.
constexpr float kRowPixels = 8;

}  // namespace

std::vector<ButtonPress> PressableButtons(const World& world) {
  std::vector<ButtonPress> found;
  Canvas::ForEachInDrawOrder(world, [&](GameObject& o, Canvas&) {
    Button* b = o.GetComponent<Button>();
    if (!b) return;
    if (const std::optional<Vec2> middle = Reachable(world, o, *b)) found.push_back({b, *middle, {}});
  });
  // Screen y grows upwards: the top row has the largest.
  std::stable_sort(found.begin(), found.end(), [](const ButtonPress& a, const ButtonPress& b) {
    if (std::abs(a.screen.y - b.screen.y) >= kRowPixels) return a.screen.y > b.screen.y;
    return a.screen.x < b.screen.x;
  });
  return found;
}

ButtonPress FindButtonToPress(const World& world, std::string_view textOrName) {
  ButtonPress found;
  int matches = 0;
  Canvas::ForEachInDrawOrder(world, [&](GameObject& o, Canvas&) {
    if (found.button) return;
    Button* b = o.GetComponent<Button>();
    if (!b || !b->IsActive() || !b->interactable) return;
    if (o.name() != textOrName && !ShowsText(o, textOrName)) return;
    ++matches;
    const std::optional<Vec2> middle = Reachable(world, o, *b);
    if (!middle) return;
    found.button = b;
    found.screen = *middle;
  });
  if (!found.button) {
    found.why = matches == 0 ? "no active button shows '" + Echoed(textOrName) + "' or is named so"
                             : "the button '" + Echoed(textOrName) + "' is off the screen or covered";
  }
  return found;
}

}  // namespace tt
