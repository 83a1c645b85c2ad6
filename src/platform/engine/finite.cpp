/*
 * Formats refused vectors and picks their log level: one flag for the whole process, never cleared
 * here, lets a single warning through whatever its text.
 */
#include "platform/engine/finite.h"

#include "platform/engine/log.h"

namespace tt {

namespace {
bool warned = false;

std::string Text(float v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return std::to_string(v);
}
}  // namespace

std::string FiniteText(Vec2 v) {
  return "(" + Text(v.x) + ", " + Text(v.y) + ")";
}

void LogRefusedNonFinite(std::string_view line) {
  if (!warned) {
    warned = true;
    LogWarning(line);
    return;
  }
  Log(line);
}

}  // namespace tt
