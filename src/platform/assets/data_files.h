#pragma once
// The game's read-only files (food pictures and outlines, the text font, licences) and where they are.
//
// Installed, they sit in share/tottertop/ beside the bin/ folder of the executable; in a build folder,
// in share/tottertop/ beside the executable itself. The environment variable TOTTERTOP_SHARE_DIR names
// another folder (for development). Inside an Android package there is no folder at all: the root is
// empty and paths are read from the package's assets, which is why every read goes through SDL's RWops
// rather than the file system.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tt::DataFiles {

inline constexpr const char* kEnvironment = "TOTTERTOP_SHARE_DIR";

// The folder, ending in '/', or empty inside an Android package. Found once per run.
const std::string& Root();
// Root() followed by `relative`, for example Path("fonts/Comfortaa-Bold.ttf").
std::string Path(std::string_view relative);

// The whole file at `path` (a Root()-based path or any other), or nothing with a one-line reason
// naming it: missing, unreadable, or larger than `maxBytes`.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string* error);

}  // namespace tt::DataFiles
