#include "platform/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tt {

namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

std::string ErrorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

enum class Kind { kReplace, kThroughLink, kInPlace, kFail };

struct Decision {
  Kind kind = Kind::kFail;
  std::string error;
};

// Looks at the name itself, never at what a link points to: the kernel follows a link when the file
// is opened, with its own rules (fs.protected_symlinks refuses another user's link in a sticky folder).
Decision Decide(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return {Kind::kReplace, {}};
    return {Kind::kFail, ErrorText(errno)};
  }
  if (S_ISREG(info.st_mode)) return {Kind::kReplace, {}};
  if (S_ISLNK(info.st_mode)) return {Kind::kThroughLink, {}};
  if (S_ISDIR(info.st_mode)) return {Kind::kFail, "is a folder"};
  return {Kind::kInPlace, {}};  // a device, a FIFO, a socket
}

// Opens what is written in place: through a link as the shell's ">" would (created if it dangles), and
// anything else only if it is still not a link.
int OpenInPlace(const std::filesystem::path& path, Kind kind, FileAccess access) {
  const int flags = O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY;
  if (kind == Kind::kThroughLink) return ::open(path.c_str(), flags | O_CREAT, ModeFor(access));
  return ::open(path.c_str(), flags | O_NOFOLLOW);
}

// A temporary next to `path`, locked for as long as it is written so that the next run's clean-up of
// temporaries left by killed runs leaves it alone. -1 with errno set on failure.
int CreateHeldTemporary(const std::filesystem::path& path, FileAccess access, std::filesystem::path& temp) {
  // Our own leftovers, never the player's: nothing to tell anyone.
  (void)RemoveStaleTemporaries(path);
  const int fd = CreateTemporaryFor(path, access, temp);
  if (fd < 0 || HoldTemporary(fd)) return fd;
  const int error = errno;
  ::close(fd);
  ::unlink(temp.c_str());
  errno = error;
  return -1;
}

}  // namespace

OutputPlan PlanOutput(const std::filesystem::path& path) {
  const Decision decision = Decide(path);
  if (decision.kind == Kind::kFail) return {false, path, path.string() + ": " + decision.error};
  return {decision.kind != Kind::kReplace, path, {}};
}

int HoldOutputTemporary(const std::filesystem::path& path, FileAccess access, std::filesystem::path& temp) {
  return CreateHeldTemporary(path, access, temp);
}

OutputFile::OutputFile(std::filesystem::path path, std::filesystem::path temp, int fd)
    : path_(std::move(path)), temp_(std::move(temp)), fd_(fd) {
  buffer_.reserve(kBufferBytes);
}

std::unique_ptr<OutputFile> OutputFile::Open(const std::filesystem::path& path, std::string* error,
                                             FileAccess access) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<OutputFile> {
    if (error) *error = path.string() + ": " + why;
    return nullptr;
  };
  const Decision decision = Decide(path);
  if (decision.kind == Kind::kFail) return fail(decision.error);
  if (decision.kind != Kind::kReplace) {
    const int fd = OpenInPlace(path, decision.kind, access);
    if (fd < 0) return fail(ErrorText(errno));
    return std::unique_ptr<OutputFile>(new OutputFile(path, {}, fd));
  }
  std::filesystem::path temp;
  const int fd = CreateHeldTemporary(path, access, temp);
  if (fd < 0) return fail("cannot create " + temp.string() + ": " + ErrorText(errno));
  return std::unique_ptr<OutputFile>(new OutputFile(path, temp, fd));
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  // Commit sets fd_ to -1, so an open descriptor here means the temporary was never put in place.
  if (fd_ >= 0 && !temp_.empty()) ::unlink(temp_.c_str());
}

// Keeps only the first error, drops the buffered bytes and returns false for the caller to pass
// on.
bool OutputFile::Fail(const std::string& what, int error) {
  if (!error_) error_ = path_.string() + ": " + what + ": " + ErrorText(error);
  buffer_.clear();
  return false;
}

bool OutputFile::Flush() {
  if (error_) return false;
  std::string_view rest = buffer_;
  // write() may take only part of the bytes, so the view advances by what was taken and the rest
  // is tried again; a signal's EINTR just repeats the call.
  while (!rest.empty()) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return Fail("cannot write", errno);
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  buffer_.clear();
  return true;
}

bool OutputFile::Write(std::string_view bytes) {
  if (error_) return false;
  // With 65,000 bytes held, 1,000 more would pass 65,536, so the held ones go out first and the
  // order is kept.
  if (buffer_.size() + bytes.size() > kBufferBytes && !Flush()) return false;
  // The buffer is empty at this point, because anything held plus this many bytes would have been
  // flushed above; the assign overwrites nothing.
  if (bytes.size() >= kBufferBytes) {
    buffer_.assign(bytes);
    return Flush();
  }
  buffer_.append(bytes);
  return true;
}

std::optional<std::string> OutputFile::Commit() {
  if (fd_ < 0) return error_;
  Flush();
  const int fd = fd_;
  fd_ = -1;
  if (error_) {
    ::close(fd);
    if (!temp_.empty()) ::unlink(temp_.c_str());
    return error_;
  }
  if (temp_.empty()) {
    // A device reports a failed write here at the latest (a full disk behind NFS, for one).
    if (::close(fd) != 0 && errno != EINTR) error_ = path_.string() + ": cannot write: " + ErrorText(errno);
    return error_;
  }
  if (auto why = CommitTemporary(fd, temp_, path_)) error_ = path_.string() + ": " + *why;
  return error_;
}

std::optional<std::string> WriteOutputFile(const std::filesystem::path& path, std::string_view bytes,
                                           FileAccess access) {
  std::string error;
  std::unique_ptr<OutputFile> file = OutputFile::Open(path, &error, access);
  if (!file) return error;
  file->Write(bytes);
  return file->Commit();
}

}  // namespace tt
