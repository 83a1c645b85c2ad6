#include "platform/ui/ui_input.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace tt {

PointerState UIInput::GamePointer(const World& world) {
  PointerState s = Pointer::State(world);
  if (Of(world).captured) s.wentDown = s.isDown = s.wentUp = false;
  return s;
}

Button* UIInput::Pressed(const World& world) {
  const Capture& c = Of(world);
  return c.pressed && Alive(c.pressedLife) ? c.pressed : nullptr;
}

void UIInput::Reset(const World& world) {
  Of(world) = {};
}

void UIInput::Forget(const World& world, const Button& button) {
  Capture& c = Of(world);
  if (c.pressed == &button) {
    c.pressed = nullptr;
    c.pressedLife.reset();
  }
}

Button* UIInput::ButtonAt(const World& world, Vec2 screen) {
  const auto& buttons = Button::All(world);
  if (buttons.empty()) return nullptr;
  // One reference captured, so the visitor fits in the std::function without a heap allocation.
  struct Search {
    const std::vector<Button*>& list;
    Vec2 screen;
    Button* top = nullptr;
  } search{buttons, screen};
  Canvas::ForEachInDrawOrder(world, [&search](GameObject& o, Canvas&) {
    Button* b = o.GetComponent<Button>();
    if (!b || !b->interactable || std::find(search.list.begin(), search.list.end(), b) == search.list.end())
      return;
    UIRect* rect = o.GetComponent<UIRect>();
    if (!rect) return;
    rect->FollowParent();  // the window may have changed size since the last frame was drawn
    if (rect->ContainsScreenPoint(search.screen)) search.top = b;  // later in draw order is on top
  });
  return search.top;
}

void UIInput::Update(const World& world) {
  const PointerState& p = Pointer::State(world);
  Capture& c = Of(world);
  // A press forgotten by the pointer (the app went to the background) ends without a release.
  if (c.holding && !p.isDown && !p.wentUp) c.holding = false;
  // The release frame of a captured press was the last captured one.
  if (!c.holding) {
    c.captured = false;
    c.pressed = nullptr;
    c.pressedLife.reset();
  }
  if (p.wentDown && !c.holding) {
    // Where the press went down: it may have moved, even been released, before this frame.
    if (Button* b = ButtonAt(world, p.downPosition)) {
      c.pressed = b;
      c.pressedLife = b->life();
      c.captured = c.holding = true;
    }
  }
  if (p.wentUp && c.holding) {
    Button* b = Pressed(world);
    if (b && b->interactable && ButtonAt(world, p.position) == b) b->clickPending_ = true;
    c.holding = false;  // captured stays true for this frame
  }
}

}  // namespace tt
