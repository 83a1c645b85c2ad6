#include "platform/input/pointer.h"

#include <string>

#include "platform/engine/finite.h"
#include "platform/engine/log.h"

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
  if (f.waitingPresses >= kMaxWaitingPresses) {
    Log("pointer: dropping a press at " + FiniteText(screen) + ", " + std::to_string(kMaxWaitingPresses) +
        " presses already wait for their frames");
    return;
  }
  f.waiting.push_back({Fed::Kind::Press, screen});
  ++f.waitingPresses;
  f.heldAfterWaiting = true;
}

void Pointer::Move(World& world, Vec2 screen) {
  if (Refused("move", screen)) return;
  Feed& f = Of(world);
  // Only where a run of moves ends matters, so the queue stays as short as the presses in it.
  if (!f.waiting.empty() && f.waiting.back().kind == Fed::Kind::Move)
    f.waiting.back().at = screen;
  else
    f.waiting.push_back({Fed::Kind::Move, screen});
}

void Pointer::Release(World& world, Vec2 screen) {
  if (Refused("release", screen)) return;
  Feed& f = Of(world);
  if (!f.heldAfterWaiting) return;  // a release without a press (dropped, or from before a reset)
  f.waiting.push_back({Fed::Kind::Release, screen});
  f.heldAfterWaiting = false;
}

void Pointer::BeginFrame(World& world) {
  Feed& f = Of(world);
  PointerState& s = f.state;
  s.wentDown = s.wentUp = false;
  while (!f.waiting.empty()) {
    const Fed e = f.waiting.front();
    if (e.kind == Fed::Kind::Press && s.wentDown) break;  // the next frame's press
    f.waiting.erase(f.waiting.begin());
    s.position = e.at;
    if (e.kind == Fed::Kind::Press) {
      --f.waitingPresses;
      s.wentDown = true;
      s.downPosition = e.at;
      f.held = true;
    } else if (e.kind == Fed::Kind::Release) {
      s.wentUp = true;
      f.held = false;
      break;  // whatever follows a release belongs to the next frame
    }
  }
  s.isDown = f.held || (s.wentDown && s.wentUp);
}

void Pointer::Reset(World& world) {
  Of(world) = {};
}

}  // namespace tt
