/*
 * Turns a tween's linear progress into eased progress through closed-form curves. Evaluate first
 * swaps Ease::Default for the configured curve, then answers both ends itself, so Curve is left
 * with t strictly between 0 and 1. The configured default is one variable shared by every caller
 * and read at each evaluation, so changing it also bends tweens already running on Ease::Default.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace tt::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr Ease kBuiltInDefault = Ease::OutQuad;

// Never holds Ease::Default, because SetDefaultEase stores kBuiltInDefault in its place; one
// substitution in Evaluate is therefore enough.
Ease configuredDefault = kBuiltInDefault;

float Square(float x) {
  return x * x;
}
float Cube(float x) {
  return x * x * x;
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Default:
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return Square(t);
    case Ease::OutQuad:
      return 1 - Square(1 - t);
    case Ease::InOutQuad:
      // The second half mirrors the first: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1
      // - 0.25 / 2 = 0.875.
      return t < 0.5f ? 2 * Square(t) : 1 - Square(-2 * t + 2) / 2;
    case Ease::InCubic:
      return Cube(t);
    case Ease::OutCubic:
      return 1 - Cube(1 - t);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * Cube(t) : 1 - Cube(-2 * t + 2) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - Square(t));
    case Ease::OutCirc:
      return std::sqrt(1 - Square(t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - Square(2 * t))) / 2 : (std::sqrt(1 - Square(-2 * t + 2)) + 1) / 2;
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Default) ease = configuredDefault;
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  // Rounding near the ends (cos, sqrt) must not push a value past 0 or 1: none of these curves overshoot.
  return std::clamp(Curve(ease, t), 0.0f, 1.0f);
}

Ease DefaultEase() {
  return configuredDefault;
}

void SetDefaultEase(Ease ease) {
  configuredDefault = ease == Ease::Default ? kBuiltInDefault : ease;
}

}  // namespace tt::tween
