#include "platform/files/json_depth.h"

#include "platform/files/json_strings.h"

namespace tt {

std::size_t JsonNestingDepth(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  JsonStringSkipper strings;
  for (const char c : text) {
    if (strings.Skips(c)) continue;
    switch (c) {
      case '[':
      case '{':
        ++depth;
        if (depth > deepest) deepest = depth;
        if (deepest > limit) return limit + 1;
        break;
      case ']':
      case '}':
        // Unbalanced closers are the parser's business; just never wrap below zero.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

}  // namespace tt
