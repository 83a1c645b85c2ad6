// The offline games client's two in-game screens: each mode's best and ten best with their dates, in
// order; the twelve achievements in both languages; and the screen hook that opens them.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "core/current_game.h"
#include "core/static_data.h"
#include "localisation/menu_english.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/world.h"
#include "platform/platform_context.h"
#include "platform/services/local_games_client.h"
#include "scenes/games_service_screen_objects.h"
#include "services/achievement_manager.h"
#include "services/games_screen_content.h"
#include "services/games_service_screens.h"
#include "services/gpgs_ids.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

// A clock the test moves by hand, so every report has a known date.
struct PinnedClock {
  // Starts at 09:00 on 14 March 2026. The dates the tests expect are this time plus the minutes
  // they let pass.
  WallTime now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9};
  WallClock clock() {
    // The lambda captures this and reads `now` at each call, so moving `now` shows at once. The
    // struct must stay in place for as long as a copy of the clock is in use.
    return [this] { return now; };
  }
};

class GamesScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    // The table of terms is a static member, so one test's choice would carry over to the next.
    // The label texts expected below are the English ones.
    MenuLocaliser::stringCollection = Menu_ENGLISH::terms;
  }
  // minutesLater counts from the previous report, not from 09:00, so the steps add up: 1, 5, 5 and
  // 60 give 09:01, 09:06, 09:11 and 10:11.
  void Report(std::int64_t score, const char* board, int minutesLater) {
    time.now += std::chrono::minutes{minutesLater};
    client.ReportScore(score, board, {});
  }
  // The order of these three members matters: the client's initialiser uses the folder and the
  // clock, so both must be built first. Members are destroyed in reverse, so the client also goes
  // before the clock its lambda points into.
  testing::TempFolder folder;
  PinnedClock time;
  LocalGamesClient client{folder.path(), SaveFileOptions{.clock = time.clock()}};
};

TEST_F(GamesScreens, EachModeShowsItsBestAndItsScoresBestFirstWithTheirDates) {
  // Scores are whole hundredths: 412 is shown as 4.12, and 250 as 2.5 without its trailing zero.
  // The best score is neither first nor last, so a list left in the order of reporting would fail.
  Report(250, GPGSIds::leaderboard_short, 1);   // 09:01
  Report(412, GPGSIds::leaderboard_short, 5);   // 09:06
  Report(199, GPGSIds::leaderboard_short, 5);   // 09:11
  Report(1235, GPGSIds::leaderboard_long, 60);  // 10:11

  const std::vector<LeaderboardView> views = LeaderboardViews(client);
  // An assertion that ends the test, because the lines below index all three views. A mode without
  // scores still has its view.
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].gameType, "short");
  EXPECT_EQ(views[0].best, "4.12");
  // Each row keeps the date of its own report: 1.99 came last, at 09:11, and still ranks third.
  EXPECT_EQ(views[0].rows, (std::vector<LeaderboardRow>{{1, "4.12", "2026-03-14 09:06"},
                                                        {2, "2.5", "2026-03-14 09:01"},
                                                        {3, "1.99", "2026-03-14 09:11"}}));
  EXPECT_EQ(views[1].gameType, "long");
  EXPECT_EQ(views[1].rows, (std::vector<LeaderboardRow>{{1, "12.35", "2026-03-14 10:11"}}));
  EXPECT_EQ(views[2].gameType, "endless");
  // Without scores the best is absent, not zero, so the screen can tell an empty board from a low
  // score.
  EXPECT_FALSE(views[2].best.has_value());
  EXPECT_TRUE(views[2].rows.empty());
}

TEST_F(GamesScreens, AnOpenedLeaderboardFillsOnlyTheRowsItHas) {
  Report(300, GPGSIds::leaderboard_short, 1);
  Report(350, GPGSIds::leaderboard_short, 1);
  Report(120, GPGSIds::leaderboard_endless, 1);
  // Declared before the world, so the client is in place while the screens are built and is still
  // there when the world is destroyed.
  ScopedPlatformContext context{nullptr, &client};
  World world;
  world.Build(AddGamesServiceScreens);
  GameObject* screen = world.FindByName("Leaderboards Screen");
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->activeSelf());

  client.ShowLeaderboards();  // what GoogleServicesDisplay::DisplayHighscores does
  ASSERT_TRUE(screen->activeSelf());
  auto* screens = world.FindByName("Games Service Screens")->GetComponent<GamesServiceScreens>();
  EXPECT_EQ(screens->shownBoard(), 0) << "no game type yet: the first tab";
  EXPECT_EQ(screens->boardBest.get()->text(), "best:  3.5");
  EXPECT_EQ(screens->scoreRows[0].height.get()->text(), "3.5");
  EXPECT_EQ(screens->scoreRows[1].height.get()->text(), "3");
  EXPECT_EQ(screens->scoreRows[1].rank.get()->text(), "2.");
  // Two short scores fill rows 0 and 1, so row 2 is switched off. The endless score must not turn
  // up here.
  EXPECT_FALSE(screens->scoreRows[2].row.get()->activeSelf());

  // Row 0 was on for the short board, so changing tabs must switch off rows filled earlier, not
  // just leave them unfilled.
  screens->ShowBoard(1);  // long: nothing reported
  EXPECT_EQ(screens->boardBest.get()->text(), "no heights yet");
  EXPECT_FALSE(screens->scoreRows[0].row.get()->activeSelf());

  // The tab is chosen at each opening, not when the scene is built: the same screens now start on
  // index 2, where 120 shows as 1.2.
  testing::SetGame({.mode = GameMode::Endless});  // opened after an endless game: its tab first
  client.ShowLeaderboards();
  EXPECT_EQ(screens->shownBoard(), 2);
  EXPECT_EQ(screens->scoreRows[0].height.get()->text(), "1.2");
}

TEST_F(GamesScreens, AchievementsFollowTheLanguageAndShowWhichAreUnlocked) {
  // Unlocked before the world exists, so the screen has to take the state from the client when it
  // opens.
  client.UnlockAchievement(GPGSIds::achievement_short_and_sweet, {});
  ScopedPlatformContext context{nullptr, &client};
  World world;
  world.Build(AddGamesServiceScreens);
  auto* screens = world.FindByName("Games Service Screens")->GetComponent<GamesServiceScreens>();
  const std::size_t shortGame = 4;  // "shortGameComplete" in the table
  // Guards the fixed index: if the table is reordered, the test stops here instead of comparing
  // the wrong achievement.
  ASSERT_STREQ(AchievementTexts()[shortGame].key, "shortGameComplete");

  struct Case {
    const char* language;
    std::string title, shortName, unlocked, locked;
  };
  // Both languages run in one world, so the second pass finds lines already filled in English.
  // Each opening has to write the texts again.
  for (const Case& c : {Case{"English", "achievements", "Quick Bite", "unlocked", "locked"},
                        Case{"German", "Erfolge", "Kleiner Happen", "erreicht", "offen"}}) {
    SCOPED_TRACE(c.language);
    testing::SetProgress({.language = c.language});
    client.ShowAchievements();
    EXPECT_TRUE(world.FindByName("Achievements Screen")->activeSelf());
    EXPECT_FALSE(world.FindByName("Leaderboards Screen")->activeSelf());
    EXPECT_EQ(screens->achievementsTitle.get()->text(), c.title);
    EXPECT_EQ(screens->achievementLines[shortGame].name.get()->text(), c.shortName);
    EXPECT_EQ(screens->achievementLines[shortGame].state.get()->text(), c.unlocked);
    EXPECT_EQ(screens->achievementLines[shortGame].badge.get()->color, screens->unlockedColor);
    // Checks the others too, so that one unlock cannot mark a neighbouring line.
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
      if (i == shortGame) continue;
      EXPECT_EQ(screens->achievementLines[i].state.get()->text(), c.locked) << i;
      EXPECT_EQ(screens->achievementLines[i].badge.get()->color, screens->lockedColor) << i;
    }
  }
  screens->Close();
  EXPECT_FALSE(world.FindByName("Achievements Screen")->activeSelf());
}

TEST_F(GamesScreens, TheScreensOfTheNextSceneTakeOverTheHook) {
  ScopedPlatformContext context{nullptr, &client};
  {
    // The inner scope destroys the first world while the client and its context live on, as at a
    // change of scene.
    World first;
    first.Build(AddGamesServiceScreens);
  }
  // The first scene's screens are gone; its hook must not reach them (the sanitizers watch).
  client.ShowLeaderboards();
  World next;
  // Building the second world has to set the hook again, or the call below would open nothing.
  next.Build(AddGamesServiceScreens);
  client.ShowAchievements();
  EXPECT_TRUE(next.FindByName("Achievements Screen")->activeSelf());
}

TEST(AchievementTextTable, NamesAndDescribesEveryAchievementInBothLanguages) {
  std::set<std::string> identifiers;
  for (const AchievementText& t : AchievementTexts()) {
    SCOPED_TRACE(t.key);
    const std::string id = AchievementManager::IdentifierFor(t.key);
    EXPECT_FALSE(id.empty()) << "not a key the game requests";
    // A set drops duplicates, so its final size equals the number of achievements only if no two
    // keys share an identifier.
    identifiers.insert(id);
    for (std::size_t lang = 0; lang < 2; ++lang) {
      EXPECT_GT(std::string(t.name[lang]).size(), 0u);
      EXPECT_GT(std::string(t.description[lang]).size(), 0u);
      EXPECT_EQ(std::string(t.description[lang]).find('\n'), std::string::npos) << "one line";
    }
  }
  EXPECT_EQ(identifiers.size(), kAchievementCount) << "each achievement once";
}

TEST(ShortDateText, KeepsDayAndMinuteAndLeavesOddTextAlone) {
  struct Case {
    std::string in, out;
  };
  // The last text has 18 characters, more than the 16 kept of a timestamp, so length alone cannot
  // decide what gets shortened.
  for (const Case& c : {Case{"2026-12-23T06:45:12Z", "2026-12-23 06:45"}, Case{"2026-12-23", "2026-12-23"},
                        Case{"", ""}, Case{"not a date at all!", "not a date at all!"}})
    EXPECT_EQ(ShortDate(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tt
