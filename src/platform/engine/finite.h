#pragma once
// Guards against numbers that are not finite (NaN, infinities). One such value in a position or an
// impulse spreads through the physics world and never leaves it, so the pointer and the physics layer
// refuse them at the door.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/engine/math.h"

namespace tt {

inline bool IsFinite(float v) {
  return std::isfinite(v);
}
inline bool IsFinite(Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// "(nan, 3)" for the log.
std::string FiniteText(Vec2 v);

// Logs one refused value: a warning the first time in a run, a debug line (the trace only) after that,
// so a stream of bad input cannot flood the console.
void LogRefusedNonFinite(std::string_view line);

}  // namespace tt
