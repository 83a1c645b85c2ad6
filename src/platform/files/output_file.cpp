/*
 * Writes bytes to a path either through a temporary that later replaces the target or straight
 * into what is there. Resolve follows symbolic links and picks the way, and both PlanOutput and
 * Open act on its answer. An OutputFile gathers bytes in buffer_, Flush hands them to the
 * descriptor, and Commit finishes the file. The first failure stays in error_ and stops later
 * writes, so a caller can skip the results of Write and check Commit alone.
 */
#include "platform/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tt {

namespace {

constexpr std::size_t kBufferBytes = 1 << 16;
constexpr int kMaxLinks = 40;  // what the kernel allows before ELOOP

std::string ErrorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

enum class Kind { kReplace, kInPlace, kFail };

struct Resolved {
  Kind kind = Kind::kFail;
  std::filesystem::path target;
  std::string error;
};

// Normalizing first makes "/dev/../proc/self/fd/1" count and "/proc/../etc/x" not. The slash in
// the prefix keeps "/processes" out.
bool IsUnderProc(const std::filesystem::path& path) {
  const std::string text = path.lexically_normal().string();
  return text == "/proc" || text.rfind("/proc/", 0) == 0;
}

// Follows links to what would be written, and decides how to write it.
Resolved Resolve(const std::filesystem::path& path) {
  std::filesystem::path at = path;
  for (int links = 0;; ++links) {
    // A link into /proc names an open descriptor (/dev/stdout): it can only be written in place.
    if (IsUnderProc(at)) return {Kind::kInPlace, path, {}};
    struct stat info {};
    if (::lstat(at.c_str(), &info) != 0) {
      // Nothing is there yet, which includes the missing end of a dangling link: the file is then
      // created where the link points.
      if (errno == ENOENT) return {Kind::kReplace, at, {}};
      return {Kind::kFail, at, ErrorText(errno)};
    }
    if (S_ISREG(info.st_mode)) return {Kind::kReplace, at, {}};
    if (S_ISDIR(info.st_mode)) return {Kind::kFail, at, "is a folder"};
    // Returns the path as named, not `at`, since open() follows the links itself.
    if (!S_ISLNK(info.st_mode)) return {Kind::kInPlace, path, {}};
    // Forty links are followed; a forty-first ends the walk, so a loop cannot run forever.
    if (links == kMaxLinks) return {Kind::kFail, path, ErrorText(ELOOP)};
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(at, error);
    if (error) return {Kind::kFail, at, error.message()};
    // A relative link counts from the folder that holds it: /a/b/link to ../c becomes /a/b/../c.
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
}

}  // namespace

OutputPlan PlanOutput(const std::filesystem::path& path) {
  const Resolved resolved = Resolve(path);
  if (resolved.kind == Kind::kFail) {
    return {false, resolved.target,
            path.string() + ": " + (resolved.target == path ? "" : resolved.target.string() + " ") +
                resolved.error};
  }
  return {resolved.kind == Kind::kInPlace, resolved.target, {}};
}

OutputFile::OutputFile(std::filesystem::path path, std::filesystem::path target, std::filesystem::path temp,
                       int fd)
    : path_(std::move(path)), target_(std::move(target)), temp_(std::move(temp)), fd_(fd) {
  buffer_.reserve(kBufferBytes);
}

std::unique_ptr<OutputFile> OutputFile::Open(const std::filesystem::path& path, std::string* error,
                                             FileAccess access) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<OutputFile> {
    if (error) *error = path.string() + ": " + why;
    return nullptr;
  };
  const Resolved resolved = Resolve(path);
  if (resolved.kind == Kind::kFail) {
    if (resolved.target == path) return fail(resolved.error);
    return fail(resolved.target.string() + " " + resolved.error);
  }
  if (resolved.kind == Kind::kInPlace) {
    // Without O_CREAT, a name that is gone by now gives an error instead of a new plain file.
    // O_NOCTTY keeps a terminal opened here from becoming the process's controlling one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(ErrorText(errno));
    return std::unique_ptr<OutputFile>(new OutputFile(path, path, {}, fd));
  }
  std::filesystem::path temp;
  // Made for the resolved target, so the link itself is not what gets replaced.
  const int fd = CreateTemporaryFor(resolved.target, access, temp);
  if (fd < 0) return fail("cannot create " + temp.string() + ": " + ErrorText(errno));
  return std::unique_ptr<OutputFile>(new OutputFile(path, resolved.target, temp, fd));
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
  // A repeated Commit touches no file and returns the first one's result.
  if (fd_ < 0) return error_;
  Flush();
  const int fd = fd_;
  // Cleared before any outcome, so the destructor neither closes the descriptor again nor removes
  // the temporary.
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
  if (auto why = CommitTemporary(fd, temp_, target_)) error_ = path_.string() + ": " + *why;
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
