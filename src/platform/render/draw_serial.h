#pragma once
// Creation numbers for drawable components, so that drawing order is stable: among equals, what was
// created first is drawn first (below).
#include <cstdint>

namespace tt {

inline std::uint64_t NextDrawSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace tt
