#pragma once
// What the player typed, shown back in an error line: control characters (a newline, the escape that
// starts a terminal's command) are written out as \n, \t, \x1b and so on, so that an error stays one
// line and the terminal shows the text rather than obeying it.
#include <string>
#include <string_view>

namespace tt {

std::string Echoed(std::string_view text);

}  // namespace tt
