#pragma once
// Crash-safe replacement of a whole file: the bytes go to "<file>.tmp" in the same folder, which is
// synced, renamed over the file, and then the folder is synced. A crash at any point leaves either the
// old or the new content under the file's name, never a mix and never nothing.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

enum class SaveStep { kCreateTemp, kWrite, kSyncFile, kRename, kSyncFolder };

// Test seam: returning true for a step makes that step fail as if the system call had reported EIO.
using SaveFault = std::function<bool(SaveStep)>;

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);

// Returns a one-line error on failure. Before the rename the old file is untouched and the temporary
// file is removed; only a failed folder sync comes after the new content is in place.
[[nodiscard]] std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file,
                                                             std::string_view bytes,
                                                             const SaveFault& fault = {});

// Removes a temporary file left by a save that was cut short. Only a regular file is removed; returns
// true when one was.
bool RemoveStaleTemporary(const std::filesystem::path& file);

}  // namespace tt
