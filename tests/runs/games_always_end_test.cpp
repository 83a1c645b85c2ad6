// Seeded games that once never ended, played through the real binary: each must end, and the bot end the
// run by itself, long before the headless limit of 600 simulated seconds.
//   long 401: a peach thrown almost straight up came back to rest on the pad with its side inside a lip's
//             reach; back on the waiting layer the lip it lay in pushed at it and it never came to rest
//             again, so it could not be thrown and the counter stayed at 3.
//   long 574: the same lip shoved a cucumber down into the tray, wedged (820 throws that moved nothing),
//             on the field as it stood before it was framed anew; kept, since it is a game a lip once held.
//   measured 22: the tower fell before the food ran out, so the measuring bar met nothing and rose for
//             ever, and the win never showed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

TEST(GamesAlwaysEnd, SeedsThatOnceStalledEndAndTheRunStopsByItself) {
  struct Case {
    const char* args;
    const char* endEvent;  // the moment the game is over
  };
  const Case cases[] = {
      {"--mode long --seed 401", "GameOverScreen.OnGameOver"},
      {"--mode long --seed 574", "GameOverScreen.OnGameOver"},
      {"--scene 2 --seed 22", "WinState.OnWin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    testing::TempFolder folder;
    const testing::RunResult run = testing::RunTottertop(std::string("--headless --autoplay ") + c.args +
                                                         " --data-dir " + (folder / "data").string() +
                                                         " --trace -");
    EXPECT_EQ(run.status, 0) << run.err;
    double endedAt = -1, last = 0;
    std::string counter;
    std::istringstream lines(run.out);
    for (std::string text; std::getline(lines, text);) {
      const nlohmann::json l = nlohmann::json::parse(text);
      last = l["t"].get<double>();
      if (l["kind"] == "event" && l["name"] == c.endEvent && endedAt < 0) endedAt = last;
      if (l["kind"] == "text" && l["object"] == "Food Counter") counter = l["text"];
    }
    ASSERT_GT(endedAt, 0) << "the game never ended";
    EXPECT_EQ(counter, "0") << "every food was used";
    EXPECT_LT(last, endedAt + 10) << "the bot ends the run a few seconds after the game";
    EXPECT_LT(last, 600);
  }
}

}  // namespace
}  // namespace tt
