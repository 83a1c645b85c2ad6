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

void TweenState::Goto(double elapsed_seconds) {
  if (!Running()) return;
  Start();
  if (!Running()) return;
  elapsed_ = elapsed_seconds > 0 ? elapsed_seconds : 0;
  Apply();
}

void TweenState::Start() {
  if (started_) return;
  started_ = true;
  ReadStart();
}

void TweenState::Apply() {
  const LoopPosition at = PositionAt(elapsed_, duration_, loops_, loop_type_);
  if (!at.finished) {
    WriteAt(Evaluate(ease_, at.progress));
    return;
  }
  finished_ = true;
  WriteEnd(at.progress == 0);
  if (!Alive(owner_) || killed_ || !on_complete_) return;
  // Moved out first, so the callback may set a new callback or kill this tween while it runs.
  auto done = std::move(on_complete_);
  on_complete_ = nullptr;
  done();
}

}  // namespace tt::tween::detail
