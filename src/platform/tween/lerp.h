#pragma once
// Straight-line interpolation for every kind of value a tween can animate: per component for vectors,
// per channel (alpha included) for colours.
#include <concepts>

#include "platform/engine/math.h"

namespace tt::tween {

inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
  return Color::Lerp(a, b, t);
}

template <class T>
concept Tweenable =
    std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

}  // namespace tt::tween
