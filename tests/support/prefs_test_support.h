#pragma once
// Shared by the save-file tests: the temporary folder, file helpers and trace capture of tests/support,
// and the sorted names of a folder's files.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/trace_capture.h"

namespace tt::testing_support {

using tt::testing::ReadText;
using tt::testing::TempFolder;
using tt::testing::TraceCapture;
using tt::testing::WriteText;

// File names in the folder, sorted.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tt::testing_support
