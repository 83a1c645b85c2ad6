#include "platform/tween/tween_state.h"

namespace tt::tween::detail {

// Every call into game code (getter, setter, callback) is preceded by a liveness check: any of them may
// destroy the owner or kill this tween.

void TweenState::Advance(float dt) {
  if (!Running()) return;
  Start();
  if (!Running()) return;
  elapsed_ += dt;
  Apply();
}

void TweenState::Goto(double elapsedSeconds) {
  if (!Running()) return;
  Start();
  if (!Running()) return;
  elapsed_ = elapsedSeconds > 0 ? elapsedSeconds : 0;
  Apply();
}

void TweenState::Start() {
  if (started_) return;
  started_ = true;
  ReadStart();
}

void TweenState::Apply() {
  const LoopPosition at = PositionAt(elapsed_, duration_, loops_, loopType_);
  if (!at.finished) {
    WriteAt(Evaluate(ease_, at.progress));
    return;
  }
  finished_ = true;
  WriteEnd(at.progress == 0);
  if (!Alive(owner_) || killed_ || !onComplete_) return;
  // Moved out first, so the callback may set a new callback or kill this tween while it runs.
  auto done = std::move(onComplete_);
  onComplete_ = nullptr;
  done();
}

}  // namespace tt::tween::detail
