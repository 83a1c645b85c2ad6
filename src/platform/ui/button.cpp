/*
 * Keeps a button's listeners and runs them on a click. A release only marks the click as pending,
 * and Update then carries it out through Click. Enabling and disabling maintain the list behind
 * All().
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/input/pointer.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

namespace tt {

void Button::AddListener(LifeRef owner, std::function<void()> fn) {
  if (fn) listeners_.push_back({std::move(owner), std::move(fn)});
}

bool Button::IsPressed() const {
  if (UIInput::Pressed(world()) != this) return false;
  const UIRect* rect = gameObject().GetComponent<UIRect>();
  return rect && rect->ContainsScreenPoint(Pointer::State(world()).position);
}

void Button::Click() {
  // A copy: an operation may bind or unbind others; those count from the next click.
  const std::vector<Listener> listeners = listeners_;
  for (const Listener& l : listeners)
    if (Alive(l.owner)) l.fn();
}

void Button::Update() {
  if (!clickPending_) return;
  // Cleared before the listeners run, so a click marked pending meanwhile is kept for the next
  // Update.
  clickPending_ = false;
  Click();
}

void Button::OnEnable() {
  world().Local<ActiveList<Button>>().Add(this);
}

void Button::OnDisable() {
  world().Local<ActiveList<Button>>().Remove(this);
  // Otherwise a click still waiting would fire once the button is enabled again.
  clickPending_ = false;
  UIInput::Forget(world(), *this);
}

}  // namespace tt
