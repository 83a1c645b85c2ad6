#pragma once
// Crash-safe replacement of a whole file: the bytes go to a temporary file with a unique name
// ("<file>.tmp-XXXXXX") in the same folder, which is synced, renamed over the file, and then the folder
// is synced. A crash at any point leaves either the old or the new content under the file's name, never
// a mix and never nothing. Two writers of the same file never share a temporary file.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

enum class SaveStep { kCreateTemp, kWrite, kSyncFile, kRename, kSyncFolder };

// Test seam: returning true for a step makes that step fail as if the system call had reported EIO.
using SaveFault = std::function<bool(SaveStep)>;

// Who may read what is written: the player's saves stay private (0600); pictures, assets and traces
// are ordinary files (0666 less the process's umask, so 0644 under the usual one).
enum class FileAccess { kPrivate, kShared };

// The permission bits a new file of that access gets.
unsigned ModeFor(FileAccess access);

// What every temporary file of `file` starts with ("<file>.tmp"); a save adds a unique tail to it.
std::filesystem::path TemporaryPrefixFor(const std::filesystem::path& file);

// A fresh temporary file next to `file` (mkstemp), opened for writing with the access's mode. Returns
// the descriptor, or -1 with errno set. `temp` receives its name.
int CreateTemporaryFor(const std::filesystem::path& file, FileAccess access, std::filesystem::path& temp);

// Syncs and closes `fd` (a temporary made by CreateTemporaryFor), renames it over `file` and syncs the
// folder. On failure the temporary is removed and a one-line error returned.
[[nodiscard]] std::optional<std::string> CommitTemporary(int fd, const std::filesystem::path& temp,
                                                         const std::filesystem::path& file,
                                                         const SaveFault& fault = {});

// One file's crash-safe writes, with the names they need (its temporary's pattern, its folder) made once:
// a write that succeeds asks the heap for nothing, only a failure's message is built.
class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path file, FileAccess access = FileAccess::kPrivate);

  // As WriteFileAtomically below.
  [[nodiscard]] std::optional<std::string> Write(std::string_view bytes, const SaveFault& fault = {});
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  std::string folder_;
  std::string temp_;  // "<file>.tmp-XXXXXX": each write has mkstemp fill in the tail afresh
  FileAccess access_;
};

// Returns a one-line error on failure. Before the rename the old file is untouched and the temporary
// file is removed; only a failed folder sync comes after the new content is in place.
[[nodiscard]] std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file,
                                                             std::string_view bytes,
                                                             const SaveFault& fault = {},
                                                             FileAccess access = FileAccess::kPrivate);

// Removes every temporary file left by saves of `file` that were cut short, whatever it is (a file, a
// link, a folder), without following links. Returns the names removed. Only the copy of the game that
// holds the data folder's lock may call it: another copy's save could be under way.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace tt
