#include "platform/tween/handle.h"

#include "platform/tween/tween_state.h"

namespace tt::tween {

// Each call holds its own reference while it runs, so game code called from Goto (setter, callback) may
// clear the Tweener without pulling the tween out from under it.

Handle& Handle::SetEase(Ease ease) {
  if (auto tween = tween_.lock()) tween->SetEase(ease);
  return *this;
}

Handle& Handle::SetLoops(int count, LoopType type) {
  if (auto tween = tween_.lock()) tween->SetLoops(count, type);
  return *this;
}

Handle& Handle::OnComplete(std::function<void()> fn) {
  if (auto tween = tween_.lock()) tween->OnComplete(std::move(fn));
  return *this;
}

Handle& Handle::Goto(float elapsedSeconds) {
  if (auto tween = tween_.lock()) tween->Goto(elapsedSeconds);
  return *this;
}

void Handle::Kill() {
  if (auto tween = tween_.lock()) tween->Kill();
}

bool Handle::Active() const {
  auto tween = tween_.lock();
  return tween && tween->Running();
}

}  // namespace tt::tween
