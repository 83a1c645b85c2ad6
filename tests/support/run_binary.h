#pragma once
// Runs the real tottertop binary and captures what it prints, for end-to-end tests.
#include <string>

namespace tt::testing {

struct RunResult {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// `args` is appended to the binary's path as shell words; keep it to plain flags and temp paths.
RunResult RunTottertop(const std::string& args);

}  // namespace tt::testing
