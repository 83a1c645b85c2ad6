#pragma once
// One copy of the game per data folder: an advisory lock (flock) on the folder itself, held for as long
// as this object lives. The kernel drops it when the process dies, so a crash never leaves the folder
// locked.
#include <filesystem>
#include <string>

namespace tt {

class DataDirLock {
 public:
  // Tries once, without waiting. `Held()` tells whether this copy owns the folder.
  explicit DataDirLock(const std::filesystem::path& folder);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  bool Held() const { return held_; }
  // Another copy holds it (as opposed to a folder that could not be opened or locked at all).
  bool InUse() const { return inUse_; }
  // Why the lock is not held (another copy, or the folder could not be opened); empty when held.
  const std::string& Why() const { return why_; }

 private:
  int fd_ = -1;
  bool held_ = false;
  bool inUse_ = false;
  std::string why_;
};

}  // namespace tt
