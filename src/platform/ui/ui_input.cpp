#include "platform/ui/ui_input.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace tt {

PointerState UIInput::GamePointer() {
  PointerState s = Pointer::State();
  if (captured_) s.wentDown = s.isDown = s.wentUp = false;
  return s;
}

Button* UIInput::Pressed() {
  return pressed_ && Alive(pressedLife_) ? pressed_ : nullptr;
}

void UIInput::Reset() {
  pressed_ = nullptr;
  pressedLife_.reset();
  captured_ = holding_ = false;
}

void UIInput::Forget(const Button& button) {
  if (pressed_ == &button) {
    pressed_ = nullptr;
    pressedLife_.reset();
  }
}

Button* UIInput::ButtonAt(const World& world, Vec2 screen) {
  const auto& buttons = Button::All();
  if (buttons.empty()) return nullptr;
  Button* top = nullptr;
  Canvas::ForEachInDrawOrder(world, [&](GameObject& o, Canvas&) {
    Button* b = o.GetComponent<Button>();
    if (!b || !b->interactable || std::find(buttons.begin(), buttons.end(), b) == buttons.end()) return;
    UIRect* rect = o.GetComponent<UIRect>();
    if (!rect) return;
    rect->FollowParent();  // the window may have changed size since the last frame was drawn
    if (rect->ContainsScreenPoint(screen)) top = b;  // later in draw order is on top
  });
  return top;
}

void UIInput::Update(const World& world) {
  const PointerState& p = Pointer::State();
  // A press forgotten by the pointer (the app went to the background) ends without a release.
  if (holding_ && !p.isDown && !p.wentUp) holding_ = false;
  // The release frame of a captured press was the last captured one.
  if (!holding_) {
    captured_ = false;
    pressed_ = nullptr;
    pressedLife_.reset();
  }
  if (p.wentDown && !holding_) {
    if (Button* b = ButtonAt(world, p.position)) {
      pressed_ = b;
      pressedLife_ = b->life();
      captured_ = holding_ = true;
    }
  }
  if (p.wentUp && holding_) {
    Button* b = Pressed();
    if (b && b->interactable && ButtonAt(world, p.position) == b) b->clickPending_ = true;
    holding_ = false;  // captured_ stays true for this frame
  }
}

}  // namespace tt
