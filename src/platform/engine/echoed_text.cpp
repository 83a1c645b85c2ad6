/*
 * Copies text byte by byte, turning backslashes and ASCII control bytes into visible escapes.
 */
#include "platform/engine/echoed_text.h"

#include <cstdio>

namespace tt {

std::string Echoed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, because a UTF-8 byte such as 0xC3 can be negative as char and would pass the <
    // 0x20 test.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
          out += escaped;
        } else {
          out.push_back(c);
        }
    }
  }
  return out;
}

}  // namespace tt
