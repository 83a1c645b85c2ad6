#pragma once
// The JSON parser refuses a whole document for one number too large for a double (1e999), which would
// cost the player every other value in the file. This scan finds such numbers first, so that each one
// can cost only its own entry.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

struct OverflowFree {
  std::string text;     // the document with every overflowing number written as null
  std::size_t replaced;  // how many there were (at least one)
};

// Empty when no number outside a string is beyond the range of a double, so the common case copies
// nothing. Numbers that merely lose precision or underflow to zero are left alone: they parse.
std::optional<OverflowFree> NullOverflowingNumbers(std::string_view text);

}  // namespace tt
