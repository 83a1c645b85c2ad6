#pragma once
// A file the player or a build step names: a screenshot, the trace, a recording, a generated asset.
// A regular file or a path where nothing is yet is written crash-safely (a temporary beside it, renamed
// over it at Commit), so a failed or cut-short write never leaves a broken file in place of a good one;
// a temporary left by a run that was killed while writing is removed by the next run that writes there.
// Anything else is written in place: a device such as /dev/null or /dev/full, a FIFO, and a symbolic
// link, which is opened as the shell's ">" would open it (/dev/stdout too), so that the kernel follows
// it by its own rules and the link stays. Links are never resolved here by hand.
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
  // permission, a loop of links, a link the kernel refuses to follow).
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
  OutputFile(std::filesystem::path path, std::filesystem::path temp, int fd);
  bool Fail(const std::string& what, int error);

  std::filesystem::path path_;  // as named
  std::filesystem::path temp_;  // empty when written in place; held while it is written
  int fd_ = -1;
  std::string buffer_;
  std::optional<std::string> error_;
};

// For an output written by another program (ffmpeg): whether it writes the path itself (a device, a
// FIFO, through a link) or a temporary to be put in place with CommitTemporary once it is complete.
// `error` is set when the path cannot be written at all.
struct OutputPlan {
  bool inPlace = false;
  std::filesystem::path target;  // the path as named
  std::string error;
};
OutputPlan PlanOutput(const std::filesystem::path& path);

// The temporary such a program writes into: made next to `path` after removing those of killed runs,
// and held (see HoldTemporary) for as long as the returned descriptor stays open; keep it open until
// CommitTemporary. -1 with errno set on failure, `temp` naming what could not be made.
int HoldOutputTemporary(const std::filesystem::path& path, FileAccess access, std::filesystem::path& temp);

// Open, Write and Commit in one call. Returns a one-line error on failure.
[[nodiscard]] std::optional<std::string> WriteOutputFile(const std::filesystem::path& path,
                                                         std::string_view bytes,
                                                         FileAccess access = FileAccess::kShared);

}  // namespace tt
