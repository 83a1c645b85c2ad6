#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace tt {

namespace {

std::string ErrorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Reads errno before it builds the message, which could change it.
std::string Failure(std::string_view what, std::string_view path) {
  const int error = errno;
  return std::string(what) + " " + std::string(path) + ": " + ErrorText(error);
}
std::string Failure(std::string_view what, std::string_view path, int error) {
  errno = error;
  return Failure(what, path);
}

bool Injected(const SaveFault& fault, SaveStep step) {
  if (!fault || !fault(step)) return false;
  errno = EIO;
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Closes the descriptor and removes the unfinished temporary file, keeping the errno that explains why.
void Abandon(int fd, const char* temp) {
  const int error = errno;
  if (fd >= 0) ::close(fd);
  ::unlink(temp);
  errno = error;
}

// The umask, read without changing it: umask() itself would have to set it, which races with any other
// thread creating a file at that moment.
mode_t ProcessUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) != 0) continue;
    return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
  }
  return 022;
}

}  // namespace

unsigned ModeFor(FileAccess access) {
  static const mode_t kShared = 0666 & ~ProcessUmask();
  return access == FileAccess::kPrivate ? 0600 : kShared;
}

std::filesystem::path TemporaryPrefixFor(const std::filesystem::path& file) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  return temp;
}

namespace {

constexpr std::string_view kUniqueTail = "-XXXXXX";

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  return folder;
}

// `name` ends in "XXXXXX", which mkstemp replaces. Returns the descriptor, or -1 with errno set.
int OpenTemporary(char* name, FileAccess access) {
  const int fd = ::mkostemp(name, O_CLOEXEC);
  if (fd < 0) return -1;
  // mkstemp makes 0600; a shared file gets what an ordinary open would have given it.
  if (::fchmod(fd, ModeFor(access)) != 0) {
    Abandon(fd, name);
    return -1;
  }
  return fd;
}

// The names are plain C strings so that a write that succeeds builds nothing; only a failure's message is
// made, from them.
std::optional<std::string> Commit(int fd, const char* temp, const char* file, const char* folder,
                                  const SaveFault& fault) {
  if (Injected(fault, SaveStep::kSyncFile) || ::fsync(fd) != 0) {
    Abandon(fd, temp);
    return Failure("cannot sync", temp);
  }
  if (::close(fd) != 0) {
    Abandon(-1, temp);
    return Failure("cannot close", temp);
  }
  if (Injected(fault, SaveStep::kRename) || ::rename(temp, file) != 0) {
    Abandon(-1, temp);
    const int error = errno;
    return Failure("cannot rename " + std::string(temp) + " over", file, error);
  }

  // The rename lives in the folder; without syncing it a power cut could bring the old name back.
  const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return Failure("cannot open folder", folder);
  const bool synced = !Injected(fault, SaveStep::kSyncFolder) && ::fsync(dir) == 0;
  const int error = errno;
  ::close(dir);
  // Some file systems cannot sync a folder at all; the rename itself is still atomic there.
  if (!synced && error != EINVAL) return Failure("cannot sync folder", folder, error);
  return std::nullopt;
}

}  // namespace

int CreateTemporaryFor(const std::filesystem::path& file, FileAccess access, std::filesystem::path& temp) {
  std::string name = TemporaryPrefixFor(file).string();
  name += kUniqueTail;
  const int fd = OpenTemporary(name.data(), access);
  temp = name;
  return fd;
}

std::optional<std::string> CommitTemporary(int fd, const std::filesystem::path& temp,
                                           const std::filesystem::path& file, const SaveFault& fault) {
  return Commit(fd, temp.c_str(), file.c_str(), FolderOf(file).c_str(), fault);
}

AtomicFile::AtomicFile(std::filesystem::path file, FileAccess access)
    : file_(std::move(file)),
      folder_(FolderOf(file_).string()),
      temp_(TemporaryPrefixFor(file_).string() + std::string(kUniqueTail)),
      access_(access) {}

std::optional<std::string> AtomicFile::Write(std::string_view bytes, const SaveFault& fault) {
  if (Injected(fault, SaveStep::kCreateTemp)) {
    const int error = errno;
    return Failure("cannot create", TemporaryPrefixFor(file_).native(), error);
  }
  // The last write's mkstemp filled in the tail; a fresh unique name starts from the pattern again.
  temp_.replace(temp_.size() - kUniqueTail.size(), kUniqueTail.size(), kUniqueTail);
  const int fd = OpenTemporary(temp_.data(), access_);
  if (fd < 0) return Failure("cannot create", temp_);

  if (Injected(fault, SaveStep::kWrite) || !WriteAll(fd, bytes)) {
    Abandon(fd, temp_.c_str());
    return Failure("cannot write", temp_);
  }
  return Commit(fd, temp_.c_str(), file_.c_str(), folder_.c_str(), fault);
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                               const SaveFault& fault, FileAccess access) {
  return AtomicFile(file, access).Write(bytes, fault);
}

std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> removed;
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = TemporaryPrefixFor(file).filename().string();
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return removed;
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : entries)
    if (entry.path().filename().string().rfind(prefix, 0) == 0) stale.push_back(entry.path());
  for (const auto& path : stale) {
    // remove_all never follows a link: a link is removed, not what it points at.
    std::error_code ignored;
    if (std::filesystem::remove_all(path, ignored) > 0) removed.push_back(path);
  }
  return removed;
}

}  // namespace tt
