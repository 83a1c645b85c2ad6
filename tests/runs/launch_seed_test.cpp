// The seed of a launch: without --seed every launch deals a game of its own and says which seed it drew;
// --seed with that number replays the same game; a run given --seed traces just what it always did.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

struct Launch {
  std::string seedLine;  // the trace's "seed" line, empty when there was none
  std::string rest;      // every other line of the trace
  std::string err;
};

Launch LaunchOnce(const std::string& args) {
  testing::TempFolder folder;  // fresh progress, so only the seed decides the game
  const testing::RunResult run = testing::RunTottertop("--headless --mode short --autoplay --seconds 12 --trace - " +
                                                       args + " --data-dir " + folder.path().string());
  EXPECT_EQ(run.status, 0) << run.err;
  Launch launch;
  launch.err = run.err;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    std::string text = line;
    for (std::size_t at; (at = text.find(folder.path().string())) != std::string::npos;)
      text.replace(at, folder.path().string().size(), "<folder>");
    if (nlohmann::json::parse(line)["kind"] == "seed") {
      EXPECT_TRUE(launch.seedLine.empty()) << "one seed line";
      launch.seedLine = line;
    } else {
      launch.rest += text + "\n";
    }
  }
  return launch;
}

TEST(LaunchSeed, EachLaunchWithoutASeedDealsItsOwnGameAndItsSeedReplaysIt) {
  const Launch first = LaunchOnce("--verbose"), second = LaunchOnce("");
  ASSERT_FALSE(first.seedLine.empty());
  ASSERT_FALSE(second.seedLine.empty());
  const auto seed = nlohmann::json::parse(first.seedLine)["seed"].get<std::uint64_t>();
  EXPECT_NE(seed, nlohmann::json::parse(second.seedLine)["seed"].get<std::uint64_t>());
  EXPECT_NE(first.rest, second.rest) << "another game";
  EXPECT_NE(first.err.find("seed " + std::to_string(seed)), std::string::npos) << first.err;

  const Launch replay = LaunchOnce("--seed " + std::to_string(seed));
  EXPECT_TRUE(replay.seedLine.empty()) << "a given seed is not traced: seeded traces stay as they were";
  EXPECT_EQ(replay.rest, first.rest);
}

}  // namespace
}  // namespace tt
