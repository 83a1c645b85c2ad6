#include "scoring/check_height.h"

#include <cmath>

#include "core/events.h"
#include "core/number_text.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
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
  measuring = false;
  events::WinState::OnWin.Raise();
}

void CheckHeight::Update() {
  if (!checkHeight) return;
  Transform& t = transform();
  const float angle = t.rotation() * kDegToRad;
  const Vec3 up{-std::sin(angle), std::cos(angle), 0};
  t.SetPosition(t.position() + up * (speed * DeltaTime()));
  risen_ += speed * DeltaTime();
  heightReached += 1;  // one per frame, whatever the frame's duration
  SenseOnceDue();
  if (TextLabel* label = text.get()) label->SetText(heightReached < 0 ? "" : NumberText(heightReached));
}

void CheckHeight::OnTriggerEnter(GameObject& other) {
  Log("Entering Trigger");
  collidedObjects.emplace_back(other);
}

void CheckHeight::OnTriggerExit(GameObject& /*other*/) {
  Log("Exiting Trigger");
  if (!collidedObjects.empty() && collidedObjects.front().get()) collidedObjects.pop_back();
  if (collidedObjects.empty()) {
    checkHeight = false;  // the bar stops where it is
    Invoke(
        "DisplayWinScreen", [this] { DisplayWinScreen(); }, kWinDelay);
  }
}

}  // namespace tt
