#include "core/number_text.h"

#include <cstdio>

namespace tt {

std::string NumberText(float value) {
  // A counter or height that went through -0 (for example 0 * -1) is still shown as a plain 0.
  if (value == 0) return "0";
  char buffer[32];
  const int n = std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

}  // namespace tt
