#include "presentation/sine_oscillators.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace tt {

float SinMoveRotate::Angle(double t, float speed, float amp, float offset, bool flipped) {
  const float swing = amp * static_cast<float>(std::sin((t + offset) * speed));
  return flipped ? 180 - swing : swing;
}

void SinMoveRotate::Update() {
  auto* rect = gameObject().GetComponent<UIRect>();  // looked up each frame: it may have been removed
  if (!rect) return;
  rect->transform().SetRotation(Angle(Time(), sinRotSpeed, sinRotAmp, offset, isFlipped));
}

float SinMoveScale::Scale(double t, float speed, float amp, float offset) {
  return 1 + amp * static_cast<float>(std::sin(t + offset * speed));
}

void SinMoveScale::Update() {
  auto* rect = gameObject().GetComponent<UIRect>();  // looked up each frame: it may have been removed
  if (!rect) return;
  const float s = Scale(Time(), sinSizeSpeed, sinSizeAmp, offset);
  rect->transform().localScale = {s, s, 0};
}

float SinMoveX::Shift(double t, float speed, float amp, float offset) {
  return amp * static_cast<float>(std::sin(t + offset * speed));
}

void SinMoveX::Start() {
  if (auto* rect = gameObject().GetComponent<UIRect>()) startPositionX = rect->anchoredPosition().x;
}

void SinMoveX::Update() {
  auto* rect = gameObject().GetComponent<UIRect>();  // looked up each frame: it may have been removed
  if (!rect) return;
  const float y = rect->anchoredPosition().y;
  rect->SetAnchoredPosition({startPositionX + SinMoveX::Shift(Time(), sinXSpeed, sinXAmp, offset), y});
}

void SinMoveY::Start() {
  if (auto* rect = gameObject().GetComponent<UIRect>()) startPositionY = rect->anchoredPosition().y;
}

void SinMoveY::Update() {
  auto* rect = gameObject().GetComponent<UIRect>();  // looked up each frame: it may have been removed
  if (!rect) return;
  const float x = rect->anchoredPosition().x;
  rect->SetAnchoredPosition({x, startPositionY + SinMoveX::Shift(Time(), sinYSpeed, sinYAmp, offset)});
}

}  // namespace tt
