#include "platform/files/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tt {

namespace {

std::string ErrorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

std::string Failure(std::string_view what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + ErrorText(error);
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
void Abandon(int fd, const std::filesystem::path& temp) {
  const int error = errno;
  if (fd >= 0) ::close(fd);
  ::unlink(temp.c_str());
  errno = error;
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  return temp;
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                                               const SaveFault& fault) {
  const std::filesystem::path temp = TemporaryPathFor(file);
  const int fd = Injected(fault, SaveStep::kCreateTemp)
                     ? -1
                     : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A failed open must not unlink: whatever sits at the temporary path is not ours.
  if (fd < 0) return Failure("cannot create", temp, errno);

  if (Injected(fault, SaveStep::kWrite) || !WriteAll(fd, bytes)) {
    Abandon(fd, temp);
    return Failure("cannot write", temp, errno);
  }
  if (Injected(fault, SaveStep::kSyncFile) || ::fsync(fd) != 0) {
    Abandon(fd, temp);
    return Failure("cannot sync", temp, errno);
  }
  if (::close(fd) != 0) {
    Abandon(-1, temp);
    return Failure("cannot close", temp, errno);
  }
  if (Injected(fault, SaveStep::kRename) || ::rename(temp.c_str(), file.c_str()) != 0) {
    Abandon(-1, temp);
    return Failure("cannot rename " + temp.string() + " over", file, errno);
  }

  // The rename lives in the folder; without syncing it a power cut could bring the old name back.
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return Failure("cannot open folder", folder, errno);
  const bool synced = !Injected(fault, SaveStep::kSyncFolder) && ::fsync(dir) == 0;
  const int error = errno;
  ::close(dir);
  // Some file systems cannot sync a folder at all; the rename itself is still atomic there.
  if (!synced && error != EINVAL) return Failure("cannot sync folder", folder, error);
  return std::nullopt;
}

bool RemoveStaleTemporary(const std::filesystem::path& file) {
  const std::filesystem::path temp = TemporaryPathFor(file);
  struct stat info {};
  if (::lstat(temp.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return ::unlink(temp.c_str()) == 0;
}

}  // namespace tt
