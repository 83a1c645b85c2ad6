#include "platform/ui/button_finder.h"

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

bool LargeEnough(const GameObject& object) {
  const UIRect* rect = object.GetComponent<UIRect>();
  const Canvas* canvas = Canvas::Of(object);
  const Vec3 scale = object.transform().lossyScale();
  const Vec2 size = rect->size();
  const float k = canvas->ScaleFactor();
  return std::abs(size.x * scale.x) * k >= kSmallestPixels &&
         std::abs(size.y * scale.y) * k >= kSmallestPixels;
}

bool OnScreen(Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
         p.y < static_cast<float>(Screen::height());
}

}  // namespace

ButtonPress FindButtonToPress(const World& world, std::string_view textOrName) {
  ButtonPress found;
  int matches = 0;
  Canvas::ForEachInDrawOrder(world, [&](GameObject& o, Canvas&) {
    if (found.button) return;
    Button* b = o.GetComponent<Button>();
    if (!b || !b->IsActive() || !b->interactable) return;
    if (o.name() != textOrName && !ShowsText(o, textOrName)) return;
    ++matches;
    const std::optional<Vec2> middle = ScreenMiddle(o);
    if (!middle || !OnScreen(*middle) || !LargeEnough(o)) return;
    if (UIInput::TopButtonAt(world, *middle) != b) return;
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
