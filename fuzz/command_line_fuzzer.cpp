// libFuzzer target: see fuzz/CMakeLists.txt and tests/support/save_round_trips.h for what is checked.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/save_round_trips.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = tt::testing::CheckCommandLine({reinterpret_cast<const char*>(data), size});
  if (!problem.empty()) {
    std::fprintf(stderr, "command_line: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
