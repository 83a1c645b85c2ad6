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

void Pointer::Press(World& world, Vec2 screen) {
  if (Refused("press", screen)) return;
  Feed& f = Of(world);
  f.pendingDown = true;
  f.held = true;
  f.lastPosition = screen;
}

void Pointer::Move(World& world, Vec2 screen) {
  if (Refused("move", screen)) return;
  Of(world).lastPosition = screen;
}

void Pointer::Release(World& world, Vec2 screen) {
  if (Refused("release", screen)) return;
  Feed& f = Of(world);
  if (!f.held) return;  // a release without a press (the press happened before a reset)
  f.pendingUp = true;
  f.held = false;
  f.lastPosition = screen;
}

void Pointer::BeginFrame(World& world) {
  Feed& f = Of(world);
  f.state.wentDown = f.pendingDown;
  f.state.wentUp = f.pendingUp;
  f.state.isDown = f.held || (f.pendingDown && f.pendingUp);
  f.state.position = f.lastPosition;
  f.pendingDown = f.pendingUp = false;
}

void Pointer::Reset(World& world) {
  Of(world) = {};
}

}  // namespace tt
