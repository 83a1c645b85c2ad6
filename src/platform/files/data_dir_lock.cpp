/*
 * Opens the folder and takes an exclusive flock on that descriptor, which stays open until the
 * destructor closes it and so releases the lock.
 */
#include "platform/files/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tt {

DataDirLock::DataDirLock(const std::filesystem::path& folder) {
  // Close-on-exec matters here: a program started with an inherited descriptor would keep the lock
  // after this process ends.
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    why_ =
        "cannot open " + folder.string() + ": " + std::error_code(errno, std::generic_category()).message();
    return;
  }
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    held_ = true;
    return;
  }
  // With LOCK_NB, EWOULDBLOCK means that another open of the folder holds the lock.
  inUse_ = errno == EWOULDBLOCK;
  why_ = inUse_ ? "in use by another copy of the game"
                : "cannot lock " + folder.string() + ": " +
                      std::error_code(errno, std::generic_category()).message();
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace tt
