// The fuzzers' checks on their seeds (files the game writes, and edge cases) and on every input they
// ever found (fuzz/regressions/), so a fixed fault stays fixed in every test run, with or without clang.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/save_round_trips.h"

namespace tt {
namespace {

const std::filesystem::path kFuzzDir = TT_FUZZ_DIR;

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Fuzzer {
  const char* name;
  std::string (*check)(std::string_view);
};

TEST(FuzzReplay, SeedsAndFoundInputsPassTheFuzzersChecks) {
  const Fuzzer fuzzers[] = {{"prefs_reader", testing::CheckPrefsRoundTrip},
                            {"games_reader", testing::CheckGamesRoundTrip},
                            {"command_line", testing::CheckCommandLine}};
  for (const Fuzzer& f : fuzzers) {
    int inputs = 0;
    for (const char* kind : {"corpus", "regressions"}) {
      const auto folder = kFuzzDir / kind / f.name;
      if (!std::filesystem::is_directory(folder)) continue;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++inputs;
        EXPECT_EQ(f.check(Slurp(entry.path())), "") << entry.path();
      }
    }
    EXPECT_GT(inputs, 0) << "no seeds for " << f.name;
  }
}

}  // namespace
}  // namespace tt
