// The whole loop through the real binary, with the bot throwing: a new player's first play is the
// tutorial, the menu button leads back, then a short game from the mode selection, a replay and the
// menu again, with the progress file checked between the runs and the timings of each change.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "core/static_data.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using nlohmann::json;

std::vector<json> TraceLines(const std::string& out) {
  std::vector<json> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    lines.push_back(json::parse(l));
  return lines;
}

struct Step {
  std::string what;  // "scene 1", "press replay", "save", "OnTweenOut", "OnGameOver"
  double t;
};

std::vector<Step> Story(const std::vector<json>& lines) {
  std::vector<Step> story;
  for (const json& l : lines) {
    const double t = l["t"].get<double>();
    if (l["kind"] == "scene") story.push_back({"scene " + std::to_string(l["index"].get<int>()), t});
    if (l["kind"] == "press") story.push_back({"press " + l["text"].get<std::string>(), t});
    if (l["kind"] == "save") story.push_back({"save", t});
    if (l["kind"] == "event" && l["name"] == "GameOverScreen.OnTweenOut") story.push_back({"OnTweenOut", t});
    if (l["kind"] == "event" && l["name"] == "GameOverScreen.OnGameOver") story.push_back({"OnGameOver", t});
  }
  return story;
}

std::string Describe(const std::vector<Step>& story) {
  std::string s;
  for (const Step& step : story)
    s += step.what + " @" + std::to_string(step.t) + "\n";
  return s;
}

// The first step named `what` at or after index `from`; story.size() when there is none.
std::size_t Find(const std::vector<Step>& story, const std::string& what, std::size_t from = 0) {
  for (std::size_t i = from; i < story.size(); ++i)
    if (story[i].what == what) return i;
  return story.size();
}

json Stored(const testing::TempFolder& data, const std::string& key) {
  return json::parse(testing::ReadText(data / "prefs.json"))["entries"][StaticData::Key(key)]["value"];
}

TEST(MenuLoopRun, TutorialThenAShortGameAReplayAndBackWithTheProgressSavedBetween) {
  testing::TempFolder data;
  const std::string common = "--headless --autoplay --seed 1 --trace - --data-dir " + data.path().string();

  // A new player: play starts the tutorial; after it, the menu button leads back to the menu.
  const auto first = testing::RunTottertop(common + " --seconds 104 --press play@3 --press menu@100");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::vector<Step> one = Story(TraceLines(first.out));
  const std::size_t press = Find(one, "press play");
  ASSERT_LT(press + 2, one.size()) << Describe(one);
  EXPECT_EQ(one[press + 1].what, "save");
  EXPECT_NEAR(one[press + 1].t - one[press].t, 1.5, 0.02) << "saved 1.5 s after the press";
  EXPECT_EQ(one[press + 2].what, "scene 1");
  const std::size_t menu = Find(one, "press menu");
  ASSERT_LT(menu + 3, one.size()) << Describe(one);
  EXPECT_LT(Find(one, "OnGameOver"), menu) << "the game was over before the press";
  EXPECT_EQ(one[menu + 1].what, "OnTweenOut");
  EXPECT_EQ(one[menu + 2].what, "save");
  EXPECT_NEAR(one[menu + 2].t - one[menu + 1].t, 0.1, 0.02) << "the exit saves 0.1 s later";
  EXPECT_EQ(one[menu + 3].what, "scene 0");
  EXPECT_NEAR(one[menu + 3].t - one[menu].t, 2.0, 0.04) << "the menu loads 2 s after the press";
  EXPECT_EQ(Stored(data, "tutorialShown"), 1) << "leaving the tutorial for the menu marks it seen";
  EXPECT_EQ(Stored(data, "totalGamesPlayed"), 1);
  EXPECT_GT(Stored(data, "totalFruitThrown").get<int>(), 0);

  // Back again: play now opens the modes; a short game, a replay of it, and the menu.
  const auto second = testing::RunTottertop(
      common + " --seconds 204 --press play@3 --press short@4.5 --press replay@100 --press menu@200");
  ASSERT_EQ(second.status, 0) << second.err;
  const std::vector<Step> two = Story(TraceLines(second.out));
  const std::size_t shortPress = Find(two, "press short");
  ASSERT_LT(shortPress + 2, two.size()) << Describe(two);
  EXPECT_EQ(Find(two, "scene 1"), shortPress + 2) << "no game before the mode was chosen\n" << Describe(two);
  const std::size_t replay = Find(two, "press replay");
  ASSERT_LT(replay + 3, two.size()) << Describe(two);
  EXPECT_EQ(two[replay + 3].what, "scene 1");
  EXPECT_NEAR(two[replay + 3].t - two[replay].t, 2.0, 0.04);
  const std::size_t secondGameOver = Find(two, "OnGameOver", replay);
  const std::size_t lastMenu = Find(two, "press menu");
  EXPECT_LT(secondGameOver, lastMenu) << "the replayed game ended too\n" << Describe(two);
  ASSERT_LT(lastMenu + 3, two.size()) << Describe(two);
  EXPECT_EQ(two[lastMenu + 3].what, "scene 0");

  EXPECT_EQ(Stored(data, "totalGamesPlayed"), 3);
  EXPECT_GT(Stored(data, "bestHeight_SHORT").get<float>(), 0) << "the short games' best was stored";
  EXPECT_EQ(Stored(data, "bestHeight_LONG").get<float>(), 0);
}

TEST(MenuLoopRun, APressThatFindsNoButtonIsReportedAndTheRunFails) {
  testing::TempFolder data;
  const auto r = testing::RunTottertop("--headless --seconds 4 --data-dir " + data.path().string() +
                                       " --press nonsense@1 --press play@9");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("--press nonsense@1: no active button shows 'nonsense'"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--press play@9: the run ended at 4 s"), std::string::npos) << r.err;
}

// A term's name presses the button that shows its words in the language of the run, so one command line
// works in either language; a name whose button cannot be pressed is reported with the words it looked for.
TEST(MenuLoopRun, ATermsNamePressesTheButtonShowingItsWordsInEitherLanguage) {
  struct Case {
    const char* language;
    const char* shortWords;  // SHORT_GAME_NAME in that language
  };
  for (const Case c : {Case{"English", "short"}, Case{"German", "kurz"}}) {
    SCOPED_TRACE(c.language);
    testing::TempFolder data;
    const auto r = testing::RunTottertop("--headless --seconds 5 --trace - --language " +
                                         std::string(c.language) + " --data-dir " + data.path().string() +
                                         " --press PLAY_BUTTON@2 --press SHORT_GAME_NAME@2.1");
    EXPECT_EQ(r.status, 1);
    const std::vector<Step> story = Story(TraceLines(r.out));
    const std::size_t press = Find(story, "press PLAY_BUTTON");
    ASSERT_LT(press + 2, story.size()) << Describe(story);
    EXPECT_EQ(story[press + 2].what, "scene 1") << "play opened the tutorial\n" << Describe(story);
    // On fresh progress play leads to the tutorial and the mode panel stays parked off the screen, so its
    // "short" button, in the run's language, cannot be pressed.
    EXPECT_NE(r.err.find("--press SHORT_GAME_NAME@2.1: the button '" + std::string(c.shortWords) +
                         "' is off the screen"),
              std::string::npos)
        << r.err;
  }
}

}  // namespace
}  // namespace tt
