// The measured game (scene 2) played by the bot through the real binary, to its win screen.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using nlohmann::json;

// Parses the trace one line at a time, so every line must be a complete JSON document. The parse
// call throws on anything else, including a blank line, and that ends the test as a failure.
std::vector<json> Lines(const std::string& out) {
  std::vector<json> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    lines.push_back(json::parse(l));
  return lines;
}

TEST(MeasuredGameRun, TheBotPlaysToTheWinScreenWhoseCountIsTheBarsInEveryLanguage) {
  for (const char* language : {"English", "German"}) {
    SCOPED_TRACE(language);
    testing::TempFolder data;
    const auto run =
        testing::RunTottertop(std::string("--headless --scene 2 --autoplay --seed 2 --trace - --language ") +
                              language + " --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.err;
    // A time of -1 means "not seen yet". The checks for a value below 0 keep the first end, bar
    // start and win, while lastSpawn is overwritten at each spawn and so ends as the latest one.
    double end = -1, barStart = -1, win = -1, lastSpawn = -1;
    std::string lastCount, winText, badge;
    bool shown = false;
    for (const json& l : Lines(run.out)) {
      const double t = l["t"].get<double>();
      if (l["kind"] == "event") {
        const std::string name = l["name"];
        if (name == "TurnCounter.OnZeroTurns" && end < 0) end = t;
        if (name == "WinState.OnWin" && win < 0) win = t;
        // The switch counts only after OnWin has been read, so this also checks the order of the
        // two events.
        if (name == "PanelManager.OnWinScreenSwitch" && win >= 0 && l["args"][0] == true) shown = true;
        if (name == "AssetSpawner.OnSpawnAsset") lastSpawn = t;
      }
      if (l["kind"] == "log" && l["text"] == "Run Height Check" && barStart < 0) barStart = t;
      if (l["kind"] == "text") {
        // The count stops being recorded at the win, which leaves the last value shown before it
        // for the comparison with the win text.
        if (l["object"] == "Measuring Bar Count" && win < 0) lastCount = l["text"];
        if (l["object"] == "Win Text" && winText.empty()) winText = l["text"];
        if (l["object"] == "Measured Game Badge Text") badge = l["text"];
      }
    }
    ASSERT_GT(end, 0) << "the game ends";
    // Exact equality of doubles works here because both lines must carry the same trace time.
    EXPECT_EQ(barStart, end) << "the bar starts with the end of the game";
    ASSERT_GT(win, end) << "and declares the win later";
    EXPECT_TRUE(shown);
    ASSERT_FALSE(lastCount.empty()) << "the bar counted past 0 before it stopped";
    EXPECT_EQ(winText, "You stacked the assets " + lastCount + " inches high!");
    EXPECT_LT(lastSpawn, win) << "the spawner is off after the win";
    EXPECT_EQ(badge, std::string(language) == "German" ? "Messspiel" : "measured game");
  }
}

}  // namespace
}  // namespace tt
