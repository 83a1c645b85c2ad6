// The sound of a whole short game played headless by the bot: no device is opened, and the trace holds
// every mute and play, each play right after the raise that asked for it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

TEST(GameSound, AWholeShortGameTracesTheMusicThenSpawnsAndHitsThenOneGameOver) {
  testing::TempFolder folder;
  const std::filesystem::path trace = folder / "trace.jsonl";
  const testing::RunResult run =
      testing::RunTottertop("--headless --scene 1 --mode short --autoplay --seed 3 --data-dir " +
                            (folder / "data").string() + " --trace " + trace.string());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("No sound"), std::string::npos) << "a headless run opens no device, so says nothing";

  std::vector<nlohmann::json> lines;
  std::istringstream in(testing::ReadText(trace));
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::json::parse(line));

  std::vector<std::string> start;
  std::vector<int> effects;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& l = lines[i];
    if (l["kind"] == "event" && l["name"] == "AudioControl.OnPlaySound") {
      // The controller answers inside the raise: the next line is its play, of the same source.
      ASSERT_LT(i + 1, lines.size());
      const auto& next = lines[i + 1];
      EXPECT_EQ(next["kind"], "sound") << next.dump();
      EXPECT_EQ(next["op"], "play");
      EXPECT_EQ(next["source"], l["args"][0]);
      continue;
    }
    if (l["kind"] != "sound") continue;
    const std::string what = l["op"].get<std::string>() + " " + std::to_string(l["source"].get<int>());
    if (effects.empty() && what != "play 5") {
      start.push_back(what + (l["muted"] ? " muted" : ""));
      continue;
    }
    EXPECT_EQ(l["op"], "play");
    EXPECT_EQ(l["muted"], true);  // a first run is silent
    effects.push_back(l["source"]);
  }
  std::vector<std::string> expectedStart;
  for (int s = 0; s < 8; ++s)
    expectedStart.push_back("mute " + std::to_string(s) + " muted");
  expectedStart.push_back("play 0 muted");
  EXPECT_EQ(start, expectedStart);

  // Twenty pieces, each spawned with its sound, hits once pieces are flying, and one game over last.
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 5), 20);
  EXPECT_GE(std::count(effects.begin(), effects.end(), 3), 10);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 6), 1);
  EXPECT_EQ(effects.back(), 6);
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 0), 0) << "the music never starts again";
  // On fresh progress the tutorial runs over the game: at five foods left its pointer presses the
  // settings fan open (the fan's button sound), and the bot folds it again.
  EXPECT_LE(std::count(effects.begin(), effects.end(), 1), 2);
  // A jar or a tin lands with the glass sound instead, once per piece at most.
  EXPECT_LE(std::count(effects.begin(), effects.end(), 3) + std::count(effects.begin(), effects.end(), 4),
            20);
  for (int s : effects)
    EXPECT_TRUE(s == 1 || s == 3 || s == 4 || s == 5 || s == 6)
        << "source " << s << " has no business in a game";
}

}  // namespace
}  // namespace tt
