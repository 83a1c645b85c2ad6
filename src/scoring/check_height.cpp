/*
 * Carries the measuring bar from the end of the turns to the win. RunHeightCheck resets the
 * counters, Update lifts the bar and turns its collider on when due, and the trigger callbacks
 * keep the list of touched objects. A run ends in StopAndDeclareWin, either when a leave finds
 * that list empty or when AtTopOfWorld holds.
 */
#include "scoring/check_height.h"

#include <algorithm>
#include <cmath>

#include "core/events.h"
#include "core/number_text.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/physics/box_collider_2d.h"

namespace tt {

void CheckHeight::RunHeightCheck() {
  Log("Run Height Check");
  checkHeight = true;
  measuring = true;
  heightReached = kStartCount;
  risen_ = 0;
  SenseOnceDue();
}

void CheckHeight::SenseOnceDue() {
  if (risen_ < senseAfterRising) return;  // a collider already on stays on
  auto* bar = gameObject().GetComponent<BoxCollider2D>();
  if (bar && !bar->enabled()) bar->SetEnabled(true);
}

void CheckHeight::DisplayWinScreen() {
  // Cleared in the same call that raises the win, so no frame sees measuring over without the win
  // having been raised.
  measuring = false;
  events::WinState::OnWin.Raise();
}

void CheckHeight::Update() {
  if (!checkHeight) return;
  Transform& t = transform();
  const float angle = t.rotation() * kDegToRad;
  // The bar's own up axis in world space: (0, 1) at 0 degrees, (-1, 0) at 90.
  const Vec3 up{-std::sin(angle), std::cos(angle), 0};
  t.SetPosition(t.position() + up * (speed * DeltaTime()));
  risen_ += speed * DeltaTime();
  heightReached += 1;  // one per frame, whatever the frame's duration
  SenseOnceDue();
  if (TextLabel* label = text.get()) label->SetText(heightReached < 0 ? "" : NumberText(heightReached));
  if (AtTopOfWorld()) StopAndDeclareWin();
}

bool CheckHeight::AtTopOfWorld() const {
  if (!groundTop) return false;
  const auto* bar = gameObject().GetComponent<BoxCollider2D>();
  const std::optional<WorldBox> barBox = bar ? bar->Bounds() : std::nullopt;
  if (!barBox) return false;  // not sensing yet
  float highest = *groundTop;
  for (const GameObject& piece : Tower::Of(world()).pieces()) {
    const auto* shape = piece.GetComponent<Collider2D>();
    if (const std::optional<WorldBox> box = shape ? shape->Bounds() : std::nullopt)
      highest = std::max(highest, box->max.y);
  }
  // Lower edge against highest top: with the highest piece ending at y 2, the bar's bottom must
  // pass 2.05.
  return barBox->min.y > highest + kClearance;
}

// `measuring` stays true through the delay, which keeps GameOverAfterMeasuring waiting for the
// win.
void CheckHeight::StopAndDeclareWin() {
  checkHeight = false;  // the bar stops where it is
  Invoke(
      "DisplayWinScreen", [this] { DisplayWinScreen(); }, kWinDelay);
}

void CheckHeight::OnTriggerEnter(GameObject& other) {
  Log("Entering Trigger");
  collidedObjects.emplace_back(other);
}

void CheckHeight::OnTriggerExit(GameObject& /*other*/) {
  Log("Exiting Trigger");
  if (!collidedObjects.empty() && collidedObjects.front().get()) collidedObjects.pop_back();
  if (collidedObjects.empty()) StopAndDeclareWin();
}

}  // namespace tt
