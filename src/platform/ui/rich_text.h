#pragma once
// Rich text as the labels understand it: UTF-8 text with colour tags.
//   <color=#RRGGBB>    what follows is drawn in this colour (opaque), up to the next colour tag
//   <color=#RRGGBBAA>  the same with an alpha channel
//   </color>           what follows is drawn in the label's own colour again
// Tags do not nest: each one replaces the colour in force. Hex digits may be upper or lower case.
// Anything else between '<' and '>' (another tag, a colour name, a wrong number of digits, a '<' that is
// never closed) is not a tag and is drawn as text. Bytes that are not valid UTF-8 become U+FFFD.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace tt {

struct RichChar {
  char32_t code = 0;
  std::optional<Color> color;  // empty: the label's colour
  friend bool operator==(const RichChar&, const RichChar&) = default;
};

// One entry per character shown (spaces and line breaks included); tags produce none.
std::vector<RichChar> ParseRichText(std::string_view utf8);
// The same into `out`, which keeps its capacity.
void ParseRichTextInto(std::string_view utf8, std::vector<RichChar>& out);

// Decodes UTF-8 into code points; each invalid or truncated sequence becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace tt
