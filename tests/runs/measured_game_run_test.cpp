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
        // A seed whose tower still stands when the game ends, so that the bar has something to meet.
        testing::RunTottertop(std::string("--headless --scene 2 --autoplay --seed 1 --trace - --language ") +
                              language + " --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.err;
    double end = -1, barStart = -1, win = -1, lastSpawn = -1;
    std::string lastCount, winText, badge;
    bool shown = false;
    for (const json& l : Lines(run.out)) {
      const double t = l["t"].get<double>();
      if (l["kind"] == "event") {
        const std::string name = l["name"];
        if (name == "TurnCounter.OnZeroTurns" && end < 0) end = t;
        if (name == "WinState.OnWin" && win < 0) win = t;
        if (name == "PanelManager.OnWinScreenSwitch" && win >= 0 && l["args"][0] == true) shown = true;
        if (name == "AssetSpawner.OnSpawnAsset") lastSpawn = t;
      }
      if (l["kind"] == "log" && l["text"] == "Run Height Check" && barStart < 0) barStart = t;
      if (l["kind"] == "text") {
        if (l["object"] == "Measuring Bar Count" && win < 0) lastCount = l["text"];
        if (l["object"] == "Win Text" && winText.empty()) winText = l["text"];
        if (l["object"] == "Measured Game Badge Text") badge = l["text"];
      }
    }
    ASSERT_GT(end, 0) << "the game ends";
    EXPECT_EQ(barStart, end) << "the bar starts with the end of the game";
    ASSERT_GT(win, end) << "and declares the win later";
    EXPECT_TRUE(shown);
    ASSERT_FALSE(lastCount.empty()) << "the bar counted past 0 before it stopped";
    EXPECT_EQ(winText, "You stacked the assets " + lastCount + " inches high!");
    EXPECT_LT(lastSpawn, win) << "the spawner is off after the win";
    EXPECT_EQ(badge, std::string(language) == "German" ? "Messspiel" : "measured game");
  }
}

// The measured game's end is a measurement of ten seconds or more, without the game-over card or the
// win screen: the settings fan stays on the screen all the while, and its replay opens the measured game
// again, not the ordinary one. The presses fail the run if their button is off the screen or covered.
TEST(MeasuredGameRun, WhileTheBarMeasuresTheFanStaysAndItsReplayOpensTheMeasuredGame) {
  testing::TempFolder data;
  // A seed whose tower still stands when the game ends, so that the bar meets it and measures a while.
  const std::string base = "--headless --scene 2 --autoplay --seed 1 --trace - --data-dir ";
  const auto first = testing::RunTottertop(base + data.path().string());
  ASSERT_EQ(first.status, 0) << first.err;
  double end = -1, win = -1;
  for (const json& l : Lines(first.out)) {
    if (l["kind"] != "event") continue;
    if (l["name"] == "TurnCounter.OnZeroTurns" && end < 0) end = l["t"];
    if (l["name"] == "WinState.OnWin" && win < 0) win = l["t"];
  }
  ASSERT_GT(end, 0);
  ASSERT_GT(win - end, 6) << "the bar measures for a while";

  // The same game, seeded alike, up to the presses: the fan's toggle 3 s into the measurement, which
  // is after the game's elements have slid away, then its replay once the fan is open.
  const double toggleAt = end + 3, replayAt = end + 3.7;
  testing::TempFolder data2;
  const auto second =
      testing::RunTottertop(base + data2.path().string() + " --press 'Settings Toggle@" +
                            std::to_string(toggleAt) + "' --press 'Replay Item Button@" +
                            std::to_string(replayAt) + "' --seconds " + std::to_string(replayAt + 3));
  ASSERT_EQ(second.status, 0) << second.err;
  std::vector<std::string> pressed;
  std::vector<int> loads;
  double loadAt = -1;
  for (const json& l : Lines(second.out)) {
    if (l["kind"] == "press") pressed.push_back(l["button"]);
    if (l["kind"] == "scene") {
      loads.push_back(l["index"]);
      loadAt = l["t"];
    }
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"Settings Toggle", "Replay Item Button"}));
  EXPECT_EQ(loads, (std::vector<int>{2, 2})) << "opened as the measured game, and replayed as one";
  EXPECT_NEAR(loadAt - replayAt, 2, 0.1);
}

// Games whose tower topples at the end: its pieces fall past the platform's sides while the bar still
// rises below it. Met there, they used to stop the bar with a win below zero ("-49 inches high").
TEST(MeasuredGameRun, PiecesFallingBelowThePlatformNeverStopTheBar) {
  struct Case {
    const char* seed;
    const char* size;
  };
  const Case cases[] = {{"1", "411x960"}, {"3", "411x960"}, {"5", "540x960"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seed) + " " + c.size);
    testing::TempFolder data;
    const auto run =
        testing::RunTottertop(std::string("--headless --scene 2 --autoplay --seconds 150 --trace - --seed ") +
                              c.seed + " --size " + c.size + " --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.err;
    bool barRan = false;
    std::string winText;
    for (const json& l : Lines(run.out)) {
      if (l["kind"] == "log" && l["text"] == "Run Height Check") barRan = true;
      if (l["kind"] == "text" && l["object"] == "Win Text") winText = l["text"];
    }
    ASSERT_TRUE(barRan);
    EXPECT_EQ(winText.find('-'), std::string::npos) << winText;
  }
}

}  // namespace
}  // namespace tt
