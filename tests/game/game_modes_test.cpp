// The game modes by name and by the menu's code, what choosing one records, and how a finished game's
// result reads in the trace.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/current_game.h"
#include "core/game_mode_settings.h"
#include "core/game_modes.h"
#include "core/static_data.h"
#include "support/progress.h"
#include "support/shared_state.h"

namespace tt {
namespace {

// The chosen mode, its foods and the game in play are static, so without the resets one test's
// choice would reach the next.
class GameModes : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }
};

TEST_F(GameModes, NamesAndCodesMeetTheirModesAndNothingElse) {
  struct Case {
    const char* name;
    int code;
    GameMode mode;
    // The foods the mode hands out; 0 for endless, which has no number to count down from.
    float foods;
  };
  const Case cases[] = {{"short", 1, GameMode::Short, 20},
                        {"long", 2, GameMode::Long, 50},
                        {"endless", 3, GameMode::Endless, 0},
                        {"tutorial", 4, GameMode::Tutorial, 20}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameModeName(c.mode), c.name);
    EXPECT_EQ(GameModeNamed(c.name), c.mode) << c.name;
    EXPECT_EQ(GameModeOfCode(c.code), c.mode) << c.code;
    // Clears what the previous case recorded, so a RecordGameMode that did nothing could not pass
    // on old values.
    testing::ResetSharedState();
    RecordGameMode(c.code);
    EXPECT_EQ(CurrentGame::Mode(), c.mode) << c.name;
    EXPECT_EQ(GameModeSettings::assets, c.foods) << c.name;
  }
  // Names must match whole and in case: a capital, a trailing space or an extra character finds no
  // mode.
  for (const char* name : {"Short", "", "short ", "endless2"})
    EXPECT_EQ(GameModeNamed(name), std::nullopt) << "'" << name << "'";
  for (int code : {0, 5, -1})
    EXPECT_EQ(GameModeOfCode(code), std::nullopt) << code;
}

TEST_F(GameModes, AnUnknownCodeRecordsNothingAndOnlyTheTutorialMarksItselfUnseen) {
  // Starts as seen, so the test can tell a mode that leaves the flag alone from one that clears
  // it.
  testing::SetProgress({.tutorialShown = true});
  RecordGameMode(2);
  // No mode has code 9, so the mode and the 50 foods recorded by code 2 must both survive.
  RecordGameMode(9);
  EXPECT_EQ(CurrentGame::Mode(), GameMode::Long);
  EXPECT_EQ(GameModeSettings::assets, 50);
  EXPECT_TRUE(StaticData::TutorialShown());
  RecordGameMode(GameMode::Tutorial);
  EXPECT_FALSE(StaticData::TutorialShown());
}

TEST_F(GameModes, AResultReadsInTheTraceAsItsHeightAndItsModesName) {
  struct Case {
    GameResult result;
    const char* traced;
  };
  // The height comes first, then the mode's name in quotes; a result without a mode keeps the
  // quotes and leaves them empty. 3.5 and 12.25 are exact as floats, so their text has no rounding
  // tail.
  const Case cases[] = {{{GameMode::Short, 3.5f}, "3.5,\"short\""},
                        {{GameMode::Endless, 12.25f}, "12.25,\"endless\""},
                        {{std::nullopt, 0}, "0,\"\""}};
  for (const Case& c : cases) {
    std::string out;
    AppendTraceArg(out, c.result);
    EXPECT_EQ(out, c.traced);
  }
}

// Follows one best through a game: Reach raises it only for a strictly greater height, Finish
// copies it into the result, and ClearHighestY then zeroes the best without touching that result.
TEST_F(GameModes, TheGameInPlayKeepsItsBestAndHandsItOnAsTheResult) {
  testing::SetGame({.mode = GameMode::Long});
  EXPECT_TRUE(CurrentGame::Reach(2.5f));
  EXPECT_FALSE(CurrentGame::Reach(2.5f)) << "only a greater height is a new best";
  EXPECT_FALSE(CurrentGame::Reach(1));
  EXPECT_EQ(CurrentGame::Result().height, 0) << "no result before the game ends";
  CurrentGame::Finish();
  EXPECT_EQ(CurrentGame::Result().height, 2.5f);
  EXPECT_EQ(CurrentGame::Result().mode, GameMode::Long);
  CurrentGame::ClearHighestY();
  EXPECT_EQ(CurrentGame::HighestY(), 0);
  EXPECT_EQ(CurrentGame::Result().height, 2.5f) << "a new game keeps the last result until it ends";
}

}  // namespace
}  // namespace tt
