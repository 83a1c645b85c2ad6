#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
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

std::string Failure(std::string_view what, std::string_view path, int error) {
  return std::string(what) + " " + std::string(path) + ": " + ErrorText(error);
}
// With errno, read before the message is built (which could change it).
std::string Failure(std::string_view what, std::string_view path) {
  return Failure(what, path, errno);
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
                                  const SaveFault& fault, const SaveCalls& calls) {
  if (Injected(fault, SaveStep::kSyncFile) || calls.sync(fd) != 0) {
    Abandon(fd, temp);
    return Failure("cannot sync", temp);
  }
  if (::close(fd) != 0) {
    Abandon(-1, temp);
    return Failure("cannot close", temp);
  }
  if (Injected(fault, SaveStep::kRename) || calls.rename(temp, file) != 0) {
    Abandon(-1, temp);
    const int error = errno;
    return Failure("cannot rename " + std::string(temp) + " over", file, error);
  }

  // The rename lives in the folder; syncing it keeps a power cut from bringing the old name back. The
  // new content is in place whatever happens here, so the write has succeeded: a folder that cannot be
  // opened for reading (mode 0300) or synced (some file systems refuse) only loses that extra care.
  const int dir = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return std::nullopt;
  if (!Injected(fault, SaveStep::kSyncFolder)) calls.sync(dir);
  ::close(dir);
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
                                           const std::filesystem::path& file, const SaveFault& fault,
                                           const SaveCalls& calls) {
  return Commit(fd, temp.c_str(), file.c_str(), FolderOf(file).c_str(), fault, calls);
}

AtomicFile::AtomicFile(std::filesystem::path file, FileAccess access, SaveCalls calls)
    : file_(std::move(file)),
      folder_(FolderOf(file_).string()),
      temp_(TemporaryPrefixFor(file_).string() + std::string(kUniqueTail)),
      access_(access),
      calls_(calls) {}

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
  return Commit(fd, temp_.c_str(), file_.c_str(), folder_.c_str(), fault, calls_);
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                               const SaveFault& fault, FileAccess access) {
  return AtomicFile(file, access).Write(bytes, fault);
}

bool IsTemporaryNameOf(const std::filesystem::path& file, std::string_view name) {
  const std::string prefix = TemporaryPrefixFor(file.filename()).string() + "-";
  const std::size_t tail = kUniqueTail.size() - 1;  // the six characters after the dash
  if (name.size() != prefix.size() + tail || name.substr(0, prefix.size()) != prefix) return false;
  for (const char c : name.substr(prefix.size())) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

bool HoldTemporary(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
  // A cleaner that opened the name between mkstemp and the lock may have removed it since.
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  if (info.st_nlink == 0) {
    errno = ENOENT;
    return false;
  }
  return true;
}

namespace {

// Whether the entry is a regular file that no writer holds. Opened without following a link and
// without blocking (a FIFO never gets here: only regular files are opened for the lock test).
bool IsAbandonedFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool abandoned =
      ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return abandoned;
}

}  // namespace

std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> removed;
  std::error_code error;
  std::filesystem::directory_iterator entries(FolderOf(file), error);
  if (error) return removed;
  for (const auto& entry : entries) {
    const std::filesystem::path& path = entry.path();
    if (!IsTemporaryNameOf(file, path.filename().native())) continue;
    // Looked at without following a link; anything but a regular file is not ours.
    std::error_code ignored;
    if (!entry.is_symlink(ignored) && entry.is_regular_file(ignored) && IsAbandonedFile(path) &&
        ::unlink(path.c_str()) == 0)
      removed.push_back(path);
  }
  return removed;
}

}  // namespace tt
