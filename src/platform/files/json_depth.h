#pragma once
// The JSON parser recurses once per nested array or object, so a file of a million '[' would overflow
// the stack. This scan measures the nesting first, without recursion.
#include <cstddef>
#include <string_view>

namespace tt {

// Deepest nesting of arrays and objects, ignoring brackets inside strings. Stops counting as soon as
// `limit` is exceeded (returns limit + 1), so the scan of a hostile file ends early.
std::size_t JsonNestingDepth(std::string_view text, std::size_t limit);

}  // namespace tt
