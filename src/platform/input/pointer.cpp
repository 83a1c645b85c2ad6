#include "platform/input/pointer.h"

namespace tt {

void Pointer::Press(Vec2 screen) {
  pendingDown_ = true;
  held_ = true;
  lastPosition_ = screen;
}

void Pointer::Move(Vec2 screen) {
  lastPosition_ = screen;
}

void Pointer::Release(Vec2 screen) {
  if (!held_) return;  // a release without a press (the press happened before a reset)
  pendingUp_ = true;
  held_ = false;
  lastPosition_ = screen;
}

void Pointer::BeginFrame() {
  state_.wentDown = pendingDown_;
  state_.wentUp = pendingUp_;
  state_.isDown = held_ || (pendingDown_ && pendingUp_);
  state_.position = lastPosition_;
  pendingDown_ = pendingUp_ = false;
}

void Pointer::Reset() {
  state_ = {};
  pendingDown_ = pendingUp_ = held_ = false;
  lastPosition_ = {};
}

}  // namespace tt
