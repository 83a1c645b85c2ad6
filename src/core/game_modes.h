#pragma once
// The menu's mode codes and what choosing one records before the game scene loads:
//   1 "short" 20 foods, 2 "long" 50, 3 "endless" 0, 4 "tutorial" 20 (and the tutorial counts as unseen).
#include <optional>
#include <string_view>

namespace tt {

// Records the mode's food count and game type; any other code records nothing.
void RecordGameMode(int gameMode);

// The code of a game type ("short" is 1), or nothing for a name that is not a game type.
std::optional<int> GameModeCode(std::string_view gameType);

}  // namespace tt
