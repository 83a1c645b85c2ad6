#include "platform/input/pointer.h"

#include <string>

#include "platform/engine/finite.h"

namespace tt {

namespace {
// A position that is not a number would reach the swipe and from there every body it touches.
bool Refused(const char* what, Vec2 screen) {
  if (IsFinite(screen)) return false;
  LogRefusedNonFinite(std::string("pointer: ignoring a ") + what + " at " + FiniteText(screen) +
                      ", which is not a finite position");
  return true;
}
}  // namespace

void Pointer::Press(Vec2 screen) {
  if (Refused("press", screen)) return;
  pendingDown_ = true;
  held_ = true;
  lastPosition_ = screen;
}

void Pointer::Move(Vec2 screen) {
  if (Refused("move", screen)) return;
  lastPosition_ = screen;
}

void Pointer::Release(Vec2 screen) {
  if (Refused("release", screen)) return;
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
