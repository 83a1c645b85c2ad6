// The game's feedback through the real binary, one data folder for a player's runs: the card of an
// achievement unlocked for the first time, with its name in the language of the moment, and none for
// one unlocked before; landings traced as effects in every game; and the player's choice of reduced
// motion, saved with the progress, keeping them still until it is turned off again.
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

std::vector<json> Effects(const std::string& out, const std::string& what) {
  std::vector<json> found;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) {
    const json line = json::parse(l);
    if (line["kind"] == "effect" && line["what"] == what) found.push_back(line);
  }
  return found;
}

json Stored(const testing::TempFolder& data, const std::string& name) {
  std::ifstream file(data.path() / "prefs.json");
  const json prefs = json::parse(file);
  const std::string key = StaticData::Key(name);
  return prefs["entries"].contains(key) ? prefs["entries"][key]["value"] : json();
}

TEST(FeedbackRun, AchievementCardsComeOnceInTheLanguageOfTheMomentAndReducedMotionIsKept) {
  testing::TempFolder data;
  const std::string common = "--headless --scene 1 --autoplay --trace - --data-dir " + data.path().string();
  struct Step {
    const char* name;
    std::string flags;
    const char* newAchievement;  // the key of a card this run must show; nullptr for none of its mode
    const char* cardName;
    bool reduced;  // the landings of the run keep still
  };
  const Step steps[] = {
      {"a first short game", "--mode short --seed 1", "3height", "First Floor", false},
      {"a second one, in German, with motion reduced", "--mode short --seed 2 --language German --reduce-motion",
       nullptr, nullptr, true},
      {"a first endless game: the choice is still saved", "--mode endless --seed 3 --seconds 40 "
       "--press 'Settings Toggle@30' --press 'End Game Button@31'", "endlessGameComplete", "Endloser Teller", true},
      {"motion back on", "--mode short --seed 4 --seconds 16 --reduce-motion off", nullptr, nullptr, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    const auto run = testing::RunTottertop(common + " " + s.flags);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<json> landings = Effects(run.out, "landing");
    ASSERT_GE(landings.size(), 3u);
    for (const json& l : landings)
      EXPECT_EQ(l["reduced"], s.reduced);
    EXPECT_EQ(Stored(data, "reduceMotion"), s.reduced ? 1 : 0);

    int cards = 0;
    for (const json& card : Effects(run.out, "achievement")) {
      // The first height achievement is new in the first game only, the endless one in the first endless
      // game (whose other achievements were unlocked before).
      if (card["key"] == "3height" || card["key"] == "endlessGameComplete") {
        ASSERT_NE(s.newAchievement, nullptr) << card.dump();
        EXPECT_EQ(card["key"], s.newAchievement);
        EXPECT_EQ(card["name"], s.cardName);
        EXPECT_EQ(card["reduced"], s.reduced);
        ++cards;
      }
    }
    EXPECT_EQ(cards, s.newAchievement ? 1 : 0);
  }
}

}  // namespace
}  // namespace tt
