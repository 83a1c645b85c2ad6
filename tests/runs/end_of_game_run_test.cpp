// A whole short game through the real binary, from its last spawn to the saved result on disk.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/static_data.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using nlohmann::json;

TEST(EndOfGameRun, TheEndOfAShortGameInOrderAndItsResultSaved) {
  testing::TempFolder data;
  const auto run = testing::RunTottertop(
      "--headless --scene 1 --mode short --autoplay --seed 1 --trace - --data-dir " + data.path().string());
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<json> lines;
  std::istringstream in(run.out);
  for (std::string l; std::getline(in, l);)
    lines.push_back(json::parse(l));

  // From the save of the height on: events and service calls, as short strings with their times.
  std::vector<std::string> story;
  std::vector<double> at;
  bool started = false;
  double height = -1;
  for (const json& l : lines) {
    std::string s;
    if (l["kind"] == "event") s = l["name"].get<std::string>() + " " + l["args"].dump();
    if (l["kind"] == "service" && (l["op"] == "unlock" || l["op"] == "score")) s = l["op"].get<std::string>();
    if (s.rfind("ConstantHeightCheck.OnSaveHeight", 0) == 0) started = true;
    // A tower piece that falls out after the end makes the spawner try once more (and find no food, which
    // the counter tells the tutorial): that belongs to the tower, not to the end's story.
    if (s.rfind("TurnCounter.OnDecreaseTurns", 0) == 0 || s.rfind("AssetSpawner.OnSpawnAsset", 0) == 0 ||
        s.rfind("TutorialControl.OnAssetNum", 0) == 0)
      continue;
    if (!started || s.empty()) continue;
    if (s.rfind("HighscorePoster.OnPostHighscore", 0) == 0) height = l["args"][0].get<double>();
    story.push_back(s);
    at.push_back(l["t"].get<double>());
  }
  ASSERT_GE(story.size(), 7u) << run.out.substr(0, 2000);
  ASSERT_GT(height, 0);
  EXPECT_EQ(story[0], "ConstantHeightCheck.OnSaveHeight []");
  EXPECT_EQ(story[1], "GameOverScreen.OnGameOver []");
  EXPECT_EQ(story[2], "AudioControl.OnPlaySound [6]");
  EXPECT_EQ(story[3].rfind("HighscorePoster.OnPostHighscore", 0), 0u);
  EXPECT_NE(story[3].find("\"short\""), std::string::npos);
  // The unlocks, each first one followed by its card's event.
  std::size_t i = 4;
  int unlocks = 0;
  for (; i < story.size(); ++i) {
    if (story[i] == "unlock") {
      ++unlocks;
      continue;
    }
    if (story[i].rfind("AchievementCard.OnAchievementUnlocked", 0) != 0) break;
    EXPECT_EQ(story[i - 1], "unlock") << "a card follows the unlock it tells of";
  }
  EXPECT_GE(unlocks, 1) << "at least the mode achievement is requested";
  ASSERT_LT(i + 2, story.size());
  EXPECT_EQ(story[i], "HighscorePoster.OnHighscoreUpdated []");
  EXPECT_EQ(story[i + 1], "score");
  EXPECT_EQ(story[i + 2], "GameStartTweenIn.OnExitTween []");
  EXPECT_NEAR(at[i + 2] - at[0], 1.0, 1e-6);

  // The result was saved within a moment of the game-over screen, not only when it was left: its
  // snapshot went to the save writer then (which writes it off the frame).
  bool savedAtTheEnd = false;
  for (const json& l : lines) {
    const double t = l["t"].get<double>();
    savedAtTheEnd |= l["kind"] == "save" &&
                     l["file"].get<std::string>().find("prefs.json") != std::string::npos &&
                     l.value("queued", false) && t >= at[0] && t <= at[0] + 0.15;
  }
  EXPECT_TRUE(savedAtTheEnd);

  // The run saved at its end: the new best height and one more game played.
  std::ifstream prefsFile(data.path() / "prefs.json");
  const json prefs = json::parse(prefsFile);
  EXPECT_FLOAT_EQ(prefs["entries"][StaticData::Key("bestHeight_SHORT")]["value"].get<float>(),
                  static_cast<float>(height));
  EXPECT_EQ(prefs["entries"][StaticData::Key("totalGamesPlayed")]["value"], 1);
  // Every one of the 20 pieces was thrown at least once, and every throw was counted: at most one per
  // swipe the game accepted (a swipe in the moment after a piece joined the tower throws nothing).
  int swipes = 0;
  for (const json& l : lines)
    swipes += l["kind"] == "event" && l["name"] == "InputControl.OnShoot";
  const int thrown = prefs["entries"][StaticData::Key("totalFruitThrown")]["value"].get<int>();
  EXPECT_GE(thrown, 20);
  EXPECT_LE(thrown, swipes);
}

}  // namespace
}  // namespace tt
