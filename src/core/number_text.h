#pragma once
// How every number is shown to the player: the general format with at most 7 significant digits and
// no trailing zeros, so 0, 3.5, 12.35, 20 and -1 read as written.
#include <string>

namespace tt {

std::string NumberText(float value);

}  // namespace tt
