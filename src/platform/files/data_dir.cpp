#include "platform/files/data_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace tt {

namespace {

constexpr char kAppFolder[] = "tottertop";

// An empty value fails too, as its first character is the terminator, so it counts as unset.
bool IsAbsolute(const char* value) {
  return value != nullptr && value[0] == '/';
}

std::string ErrorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

}  // namespace

std::filesystem::path DataDirFrom(const char* xdgDataHome, const char* home) {
  if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / kAppFolder;
  if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
  return {};
}

std::filesystem::path DefaultDataDir() {
  return DataDirFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::optional<std::string> EnsureDataDir(const std::filesystem::path& folder) {
  if (folder.empty()) return "no data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)";
  auto failure = [&](const std::string& what) { return "data folder " + folder.string() + ": " + what; };
  // Walk down from the root so every folder we create gets 0700, not the umask's idea of it.
  std::filesystem::path partial;
  // For "/a/b" the loop visits "/", "/a" and "/a/b". Normalizing first removes "." and ".." parts,
  // and a trailing slash leaves an empty last part, which is skipped.
  for (const auto& part : folder.lexically_normal()) {
    if (part.empty()) continue;
    partial /= part;
    struct stat info {};
    if (::stat(partial.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return failure(partial.string() + " is not a folder");
      continue;
    }
    if (errno != ENOENT) return failure("cannot inspect " + partial.string() + ": " + ErrorText(errno));
    // The umask can take bits from mkdir's mode, so chmod sets it again. EEXIST is let through
    // because another process may have made the folder since the stat.
    if (::mkdir(partial.c_str(), 0700) == 0) {
      ::chmod(partial.c_str(), 0700);
    } else if (errno != EEXIST) {
      return failure("cannot create " + partial.string() + ": " + ErrorText(errno));
    }
  }
  return std::nullopt;
}

std::optional<std::string> DataDirUnwritable(const std::filesystem::path& folder) {
  // A save creates a file in the folder and renames it there: that needs search and write permission,
  // not read permission (a folder of mode 0300 is fine).
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
  return "data folder " + folder.string() + ": cannot write in it (" + ErrorText(errno) + ")";
}

}  // namespace tt
