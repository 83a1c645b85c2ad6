#pragma once
// Reads a whole saved file, refusing anything that is not a regular file or is larger than a cap, so a
// hostile or broken file can neither block the game nor exhaust its memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace tt {

enum class ReadStatus { kOk, kMissing, kTooBig, kUnreadable };

struct CappedRead {
  ReadStatus status = ReadStatus::kMissing;
  std::string bytes;  // the content when kOk
  std::string error;  // why, when kTooBig or kUnreadable
};

CappedRead ReadFileCapped(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace tt
