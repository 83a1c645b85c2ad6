#pragma once
// The game modes, and what the menu's choice of one records before the game scene loads. The menu
// knows them by code: 1 short (20 foods), 2 long (50), 3 endless (0), 4 tutorial (20, and the tutorial
// counts as unseen). Their names ("short", ...) are used only where the game meets the outside: the
// command line, the trace, the names of objects, the leaderboards.
#include <optional>
#include <string_view>

namespace tt {

enum class GameMode { Short, Long, Endless, Tutorial };

std::string_view GameModeName(GameMode mode);
// The mode of a name, compared exactly ("Short" is none), or nothing.
std::optional<GameMode> GameModeNamed(std::string_view name);
// The mode of a menu code, or nothing.
std::optional<GameMode> GameModeOfCode(int code);

// Records the mode and its food count, as the menu does before it loads the game scene.
void RecordGameMode(GameMode mode);
// The same by the menu's code; any other code records nothing.
void RecordGameMode(int code);

}  // namespace tt
