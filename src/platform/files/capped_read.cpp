/*
 * Opens a file, checks on the open descriptor that it is regular and within the cap, then reads it
 * into a buffer one byte larger than the cap. The size is checked twice, by fstat before reading
 * and by the bytes that really arrived. Each failure returns at once with its status, and the
 * descriptor's owner closes it on every path.
 */
#include "platform/files/capped_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace tt {

namespace {

CappedRead Unreadable(int error) {
  return {ReadStatus::kUnreadable, {}, std::error_code(error, std::generic_category()).message()};
}

CappedRead TooBig(std::size_t maxBytes) {
  return {ReadStatus::kTooBig, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
}

// Copying is deleted because two owners would close the same descriptor twice.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

CappedRead ReadFileCapped(const std::filesystem::path& file, std::size_t maxBytes) {
  // O_NONBLOCK: a fifo under the file's name must not hang the game at start-up.
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) {
    // A default CappedRead has status kMissing, so a file that does not exist is no error and
    // carries no text.
    if (errno == ENOENT) return {};
    return Unreadable(errno);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Unreadable(errno);
  if (!S_ISREG(info.st_mode)) return {ReadStatus::kUnreadable, {}, "not a regular file"};
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) return TooBig(maxBytes);

  CappedRead result{ReadStatus::kOk, {}, {}};
  // One byte beyond the cap tells a file that grew since fstat from one that fits exactly.
  result.bytes.resize(maxBytes + 1);
  std::size_t used = 0;
  // With a cap of 10 the buffer holds 11 bytes: a file of 10 ends on a zero read with used at 10,
  // while one that grew to 11 fills the buffer and is refused below.
  while (used < result.bytes.size()) {
    const ssize_t got = ::read(fd.get(), result.bytes.data() + used, result.bytes.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Unreadable(errno);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  if (used > maxBytes) return TooBig(maxBytes);
  result.bytes.resize(used);
  return result;
}

}  // namespace tt
