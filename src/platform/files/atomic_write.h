#pragma once
// Crash-safe replacement of a whole file: the bytes go to a temporary file with a unique name
// ("<file>.tmp-XXXXXX") in the same folder, which is synced, renamed over the file, and then the folder
// is synced. A crash at any point leaves either the old or the new content under the file's name, never
// a mix and never nothing. Two writers of the same file never share a temporary file.
#include <unistd.h>

#include <cstdio>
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

// The system calls that make a save durable, reached through here so that a test can watch them run in
// their order (the file synced before it is renamed, the folder after). The game uses the real ones.
struct SaveCalls {
  int (*sync)(int fd) = ::fsync;  // the temporary file, then the folder
  int (*rename)(const char* from, const char* to) = std::rename;
};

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
// folder. On failure before the rename the temporary is removed and a one-line error returned; once the
// rename is done the write has succeeded, and the folder's sync is only attempted (a folder the player
// made write-only cannot even be opened for it).
[[nodiscard]] std::optional<std::string> CommitTemporary(int fd, const std::filesystem::path& temp,
                                                         const std::filesystem::path& file,
                                                         const SaveFault& fault = {},
                                                         const SaveCalls& calls = {});

// One file's crash-safe writes, with the names they need (its temporary's pattern, its folder) made once:
// a write that succeeds asks the heap for nothing, only a failure's message is built.
class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path file, FileAccess access = FileAccess::kPrivate,
                      SaveCalls calls = {});

  // As WriteFileAtomically below.
  [[nodiscard]] std::optional<std::string> Write(std::string_view bytes, const SaveFault& fault = {});
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  std::string folder_;
  std::string temp_;  // "<file>.tmp-XXXXXX": each write has mkstemp fill in the tail afresh
  FileAccess access_;
  SaveCalls calls_;
};

// Returns a one-line error on failure. Before the rename the old file is untouched and the temporary
// file is removed; after it the new content is in place and the write has succeeded.
[[nodiscard]] std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file,
                                                             std::string_view bytes,
                                                             const SaveFault& fault = {},
                                                             FileAccess access = FileAccess::kPrivate);

// True for a name this writer gives a temporary of `file`: "<file>.tmp-" and mkstemp's six letters or
// digits, nothing more and nothing less.
bool IsTemporaryNameOf(const std::filesystem::path& file, std::string_view name);

// A writer that may be slow to finish (a trace, a recording) holds an advisory lock on its temporary for
// as long as it writes, so that a cleaner can tell a live temporary from one whose writer died. Returns
// false, with errno set, when the lock cannot be taken or the temporary has already been removed.
bool HoldTemporary(int fd);

// Removes the temporary files left by writes of `file` that were cut short: only names of exactly the
// writer's pattern, only regular files (never a folder, a link or anything else that happens to share
// the name), and never one whose writer still holds it (HoldTemporary). Returns the names removed.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace tt
