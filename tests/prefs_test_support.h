/*
 * Gives a test a throwaway directory tied to one object's lifetime, byte-exact whole-file reads
 * and writes, and an in-memory recording of the trace. The recording swaps process-wide state, the
 * trace output and logging to stderr, so captures must not overlap: the first one destroyed closes
 * the trace for both. Lines are parsed afresh from the whole buffer on each query, so a query sees
 * everything since construction or the last clearing.
 */
#pragma once
// Shared by the save-file tests: a private temporary folder, file helpers and a trace capture that
// collects the log lines and save lines the code under test emits.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/trace/trace.h"

namespace tt::testing_support {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tt-save-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and path_ can be taken
    // only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the test program.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file that is missing or cannot be opened reads as an empty string.
inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text can be read back on
  // return.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// File names in the folder, sorted.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Captures the trace while alive; the debug log reaches it as "log" lines.
class TraceCapture {
 public:
  TraceCapture() {
    SetLogToStderr(false);
    trace::OpenStream(&out_);
  }
  ~TraceCapture() {
    trace::Close();
    SetLogToStderr(true);
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  std::vector<nlohmann::json> Lines(const std::string& kind) const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) {
      // A line that is not valid JSON throws here, which fails the calling test.
      nlohmann::json parsed = nlohmann::json::parse(line);
      if (parsed["kind"] == kind) lines.push_back(std::move(parsed));
    }
    return lines;
  }
  std::vector<std::string> Logs() const {
    std::vector<std::string> texts;
    for (const auto& line : Lines("log"))
      texts.push_back(line["text"]);
    return texts;
  }
  void Clear() { out_.str({}); }

 private:
  std::ostringstream out_;
};

}  // namespace tt::testing_support
