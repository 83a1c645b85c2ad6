#pragma once
// A file the player or a build step names: a screenshot, the trace, a recording, a generated asset.
// A regular file or a path where nothing is yet is written crash-safely (a temporary beside it, renamed
// over it at Commit), so a failed or cut-short write never leaves a broken file in place of a good one.
// Anything else is written in place: a device such as /dev/null or /dev/full, a FIFO, or a descriptor
// reached through /proc (/dev/stdout). A symbolic link is followed: what it points at is written, and
// the link stays.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/atomic_write.h"

namespace tt {

class OutputFile {
 public:
  // Null with a one-line `error` when the path cannot be written at all (a folder, a missing folder, no
  // permission, a loop of links).
  static std::unique_ptr<OutputFile> Open(const std::filesystem::path& path, std::string* error,
                                          FileAccess access = FileAccess::kShared);
  ~OutputFile();  // without a Commit, a temporary is removed and the target left as it was
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Buffered. False from the first failure on; Commit then reports it.
  bool Write(std::string_view bytes);
  // Hands what is buffered to the system (a reader of a FIFO sees it).
  bool Flush();
  // Writes the rest and puts the file in place. A one-line error when any write failed.
  [[nodiscard]] std::optional<std::string> Commit();

  bool InPlace() const { return temp_.empty(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  OutputFile(std::filesystem::path path, std::filesystem::path target, std::filesystem::path temp, int fd);
  bool Fail(const std::string& what, int error);

  std::filesystem::path path_;    // as named
  std::filesystem::path target_;  // after following links
  std::filesystem::path temp_;    // empty when written in place
  int fd_ = -1;
  std::string buffer_;
  std::optional<std::string> error_;
};

// For an output written by another program (ffmpeg): where it should write, and whether that is the
// target itself (a device, a FIFO) or a temporary to be put in place with CommitTemporary once it is
// complete. `error` is set when the path cannot be written at all.
struct OutputPlan {
  bool inPlace = false;
  std::filesystem::path target;  // links followed
  std::string error;
};
OutputPlan PlanOutput(const std::filesystem::path& path);

// Open, Write and Commit in one call. Returns a one-line error on failure.
[[nodiscard]] std::optional<std::string> WriteOutputFile(const std::filesystem::path& path,
                                                         std::string_view bytes,
                                                         FileAccess access = FileAccess::kShared);

}  // namespace tt
