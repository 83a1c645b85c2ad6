#pragma once
// Where the player's saved files live: $XDG_DATA_HOME/tottertop/, else $HOME/.local/share/tottertop/.
// The app may override it with --data-dir.
#include <filesystem>
#include <optional>
#include <string>

namespace tt {

// Reads the environment. Empty when neither variable gives an absolute path.
std::filesystem::path DefaultDataDir();
// The same rule on given values (null = unset). A relative XDG_DATA_HOME is ignored, as the XDG rules say.
std::filesystem::path DataDirFrom(const char* xdgDataHome, const char* home);

// Creates the folder and any missing parents with mode 0700. Returns a one-line error when the folder
// cannot be made or something else is in the way; an existing folder is left as it is.
[[nodiscard]] std::optional<std::string> EnsureDataDir(const std::filesystem::path& folder);

// Why saves cannot be made in an existing folder (one line: no permission to reach or write in it), or
// nothing when they can.
[[nodiscard]] std::optional<std::string> DataDirUnwritable(const std::filesystem::path& folder);

}  // namespace tt
