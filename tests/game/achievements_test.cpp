// Achievement keys become games-service identifiers; the kinds of food thrown unlock one of them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/thrown_food_tracker.h"
#include "platform/platform_context.h"
#include "platform/services/recording_games_client.h"
#include "services/achievement_manager.h"
#include "services/gpgs_ids.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

// Keeps the ids in the order they were sent, repeats included, so callers can check both order and
// count. A call of another kind fails the test but its id is still collected.
std::vector<std::string> Unlocks(const RecordingGamesClient& client) {
  std::vector<std::string> ids;
  for (const auto& call : client.Calls()) {
    EXPECT_EQ(call.op, "unlock");
    ids.push_back(call.id);
  }
  return ids;
}

TEST(AchievementManager, EveryKeyUnlocksItsIdentifierAndAnythingElseTheEmptyOne) {
  struct Case {
    const char* key;
    std::string identifier;
  };
  const Case cases[] = {
      {"3height", GPGSIds::achievement_threes_a_crowd},
      {"5height", GPGSIds::achievement_now_were_getting_somewhere},
      {"7height", GPGSIds::achievement_professional_stacker},
      {"10height", GPGSIds::achievement_is_that_even_possible},
      {"shortGameComplete", GPGSIds::achievement_short_and_sweet},
      {"longGameComplete", GPGSIds::achievement_long_play},
      {"endlessGameComplete", GPGSIds::achievement_to_infinity_and_beyond},
      {"credits", GPGSIds::achievement_paying_respects},
      {"50games", GPGSIds::achievement_dedicated_stacker},
      {"1000food", GPGSIds::achievement_wasting_food},
      {"allFoodsThrown", GPGSIds::achievement_variety_is_the_spice_of_life},
      {"tutorialComplete", GPGSIds::achievement_escape_tutorial_purgatory},
      // Letter case counts, and nothing is trimmed or guessed.
      {"3Height", ""},
      {"TUTORIALCOMPLETE", ""},
      {"shortgamecomplete", ""},
      {"3height ", ""},
      {"height", ""},
      {"", ""},
  };
  // A new client for each key means the list compared below holds that key's request alone. It is
  // expected to hold exactly one entry even for an unknown key: the request is still sent, not
  // dropped.
  for (const Case& c : cases) {
    RecordingGamesClient client;
    ScopedPlatformContext context(nullptr, &client);
    AchievementManager::UpdateAchievement(c.key);
    EXPECT_EQ(Unlocks(client), std::vector<std::string>{c.identifier}) << "key '" << c.key << "'";
  }
}

// The manager does not remember what it has already unlocked; each call reaches the client and
// leaves its own trace line.
TEST(AchievementManager, AskingTwiceSendsTwoRequestsAndEachIsTraced) {
  RecordingGamesClient client;
  ScopedPlatformContext context(nullptr, &client);
  testing::TraceCapture trace;
  AchievementManager::UpdateAchievement("credits");
  AchievementManager::UpdateAchievement("credits");
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  EXPECT_EQ(Unlocks(client), (std::vector<std::string>{GPGSIds::achievement_paying_respects,
                                                       GPGSIds::achievement_paying_respects}));
  const auto lines = trace.Lines("service");
  // An ASSERT, since the lines below index into the list and must not run when it is empty.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["op"], "unlock");
  EXPECT_EQ(lines[0]["id"], GPGSIds::achievement_paying_respects);
}

TEST(GPGSIds, TheFifteenIdentifiersAreDistinct) {
  // A set drops duplicates, so two equal identifiers among the fifteen would bring the size below
  // 15.
  const std::set<std::string> ids = {
      GPGSIds::leaderboard_short,
      GPGSIds::leaderboard_long,
      GPGSIds::leaderboard_endless,
      GPGSIds::achievement_threes_a_crowd,
      GPGSIds::achievement_now_were_getting_somewhere,
      GPGSIds::achievement_professional_stacker,
      GPGSIds::achievement_is_that_even_possible,
      GPGSIds::achievement_short_and_sweet,
      GPGSIds::achievement_long_play,
      GPGSIds::achievement_to_infinity_and_beyond,
      GPGSIds::achievement_paying_respects,
      GPGSIds::achievement_dedicated_stacker,
      GPGSIds::achievement_wasting_food,
      GPGSIds::achievement_variety_is_the_spice_of_life,
      GPGSIds::achievement_escape_tutorial_purgatory,
  };
  EXPECT_EQ(ids.size(), 15u);
  EXPECT_EQ(ids.count(""), 0u);
}

// The table of thrown kinds is shared by the whole process, so it is reset before each test and
// again after it, leaving no marks for the tests that follow. The client is declared before the
// context that points to it and is therefore destroyed after it.
class ThrownFoods : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }
  RecordingGamesClient client;
  ScopedPlatformContext context{nullptr, &client};
};

// Kinds run from 0 to 62, and the two thrown here are the ends of the table: a mark, 61 untouched
// places and another mark. The second throw of 62 leaves its mark as it was, and marking alone
// sends nothing to the games service.
TEST_F(ThrownFoods, AThrowMarksItsKindOnlyOnce) {
  ThrownFoodTracker::CheckAndAddFood(0);
  ThrownFoodTracker::CheckAndAddFood(62);
  ThrownFoodTracker::CheckAndAddFood(62);
  EXPECT_EQ(ThrownFoodTracker::GetThrownFoodsString(), "1" + std::string(61, '0') + "1");
  EXPECT_TRUE(client.Calls().empty());
}

// The thrower asks for the achievement (see Throwing in gameplay_throw_test.cpp); the table only says when.
TEST_F(ThrownFoods, TheLastNewKindCompletesTheTableAndEveryLaterThrowSaysSoAgain) {
  // Any mark other than "0" counts as thrown, as a stored list may hold one.
  ThrownFoodTracker::SetThrownFoodString(std::string(40, '1') + "0" + std::string(22, '9'));
  // The stored list marks kinds 0 to 39 with '1' and 41 to 62 with '9', 63 places in all with only
  // 40 open. Kind 3 is already marked, so the throw changes nothing and the table stays
  // incomplete.
  EXPECT_FALSE(ThrownFoodTracker::CheckAndAddFood(3)) << "kind 40 has not been thrown yet";
  EXPECT_TRUE(ThrownFoodTracker::CheckAndAddFood(40));
  // Kind 12 was marked long before, yet the answer is true: it tells whether the table is full,
  // not whether this throw filled it.
  EXPECT_TRUE(ThrownFoodTracker::CheckAndAddFood(12));
  // The table is full by now, so false here shows that an invalid kind is turned away before
  // fullness counts.
  EXPECT_FALSE(ThrownFoodTracker::CheckAndAddFood(63)) << "a kind outside the table records nothing";
  EXPECT_TRUE(client.Calls().empty());
}

TEST_F(ThrownFoods, AKindNumberOutsideTheTableChangesNothingAndIsLogged) {
  testing::TraceCapture trace;
  // -1 and 63 lie just outside the two ends of the table, and 1000 far beyond it. Each must leave
  // all 63 places at '0' and write one log line, hence the three expected below.
  for (int kind : {-1, 63, 1000})
    ThrownFoodTracker::CheckAndAddFood(kind);
  EXPECT_EQ(ThrownFoodTracker::GetThrownFoodsString(), std::string(63, '0'));
  EXPECT_EQ(trace.Logs().size(), 3u);
}

}  // namespace
}  // namespace tt
