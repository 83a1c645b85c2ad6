#pragma once
// The terms by their names in code ("PLAY_BUTTON"), for tools that name a text without knowing its words
// in the current language, such as the headless runner's --press.
#include <optional>
#include <string_view>

#include "localisation/terms.h"

namespace tt {

std::string_view TermName(Terms term);
// The term of that exact name, or nothing.
std::optional<Terms> TermByName(std::string_view name);

}  // namespace tt
