// The game scene's settings fan and its leave actions: the fan's places and timing, a toggle pressed
// while it opens or folds, the flag that keeps swipes away, replay and back to the menu with their
// curtain and delayed load, ending a game, and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/events.h"
#include "core/game_mode_settings.h"
#include "core/static_data.h"
#include "menus/game_over_screen.h"
#include "menus/in_game_settings.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/ui_rect.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

// Builds a small world whose scene 1 holds a settings object with itemCount child rects, then
// presses its toggle, its leave actions or the back key and steps the clock in frames of 0.01 s.
// Results are read from the items' x positions, from the static settingsOpen flag, and from the
// trace of raised events and scene loads. A scene must be loaded before settings or items are
// used, because Build fills both during the load.
class Fan : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    world.AddSystem<BackKeySystem>();
    world.scenes().Register(0, "menu", [](World& w) { w.CreateObject("Menu Marker"); });
    world.scenes().Register(1, "game", [this](World& w) { Build(w); });
  }
  // Runs at each load of a scene registered with it, a replay's included, so items is emptied
  // first; otherwise Xs() would still read pointers from the scene before.
  void Build(World& w) {
    GameObject& root = w.CreateObject("Fan");
    root.AddComponent<UIRect>();
    settings = &root.AddComponent<InGameSettings>();
    items.clear();
    for (int i = 0; i < itemCount; ++i) {
      GameObject& item = w.CreateObject("Item " + std::to_string(i));
      item.SetParent(&root);
      UIRect& rect = item.AddComponent<UIRect>();
      settings->menuItems.push_back(rect);
      items.push_back(&item);
    }
  }
  void Open() {
    world.LoadSceneNow(1);
    RunFor(0.05);
  }
  void RunFor(double seconds) {
    const double end = world.clock().time + seconds;
    // The 1e-9 absorbs rounding in the summed frame times. Without it, a clock a hair short of the
    // end would run one frame too many, such as six instead of five for 0.05 s.
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(1.0 / 100);
  }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const GameObject* item : items)
      xs.push_back(item->transform().localPosition.x);
    return xs;
  }
  // Counts since the last trace.Clear(), which the leave tests call after opening the scene so
  // that only loads following the press count.
  int Loads(int scene) const {
    int n = 0;
    for (const auto& l : trace.Lines("scene"))
      if (l["index"] == scene) ++n;
    return n;
  }

  // Members are destroyed in reverse order: the world goes first, then the context, and last the
  // store and client the context points at.
  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  testing::TraceCapture trace;
  World world;
  InGameSettings* settings = nullptr;
  std::vector<GameObject*> items;
  // Read by Build, so a test must change it before Open().
  int itemCount = 3;
};

void ExpectXs(const std::vector<float>& got, const std::vector<float>& want) {
  // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
  // reading past the end of want.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-3) << "item " << i;
}

TEST_F(Fan, OpensToMultiplesOf85AndFoldsBackWithSwipesIgnoredUntilTheItemsAreHome) {
  InGameSettings::settingsOpen = true;  // left over from an earlier game scene
  Open();
  EXPECT_FALSE(InGameSettings::settingsOpen) << "a new game scene begins folded";
  settings->SettingsToggle();
  EXPECT_TRUE(InGameSettings::settingsOpen) << "at once";
  RunFor(0.25);
  for (float x : Xs())
    EXPECT_LT(x, 0) << "on the way out";
  RunFor(0.3);
  // Item i rests at -85 * (i + 1), so the third one, i = 2, stands at -255.
  ExpectXs(Xs(), {-85, -170, -255});

  settings->SettingsToggle();
  // The checks at 0.45 s and 0.55 s bracket the delayed call that lowers the flag 0.5 s after the
  // press.
  RunFor(0.45);
  EXPECT_TRUE(InGameSettings::settingsOpen) << "still folding";
  RunFor(0.1);
  EXPECT_FALSE(InGameSettings::settingsOpen);
  ExpectXs(Xs(), {0, 0, 0});
}

TEST_F(Fan, AToggleWhileFoldingFoldsAgainAndTheFanOpensOnlyOnceTheFlagIsDown) {
  Open();
  settings->SettingsToggle();
  RunFor(0.6);
  settings->SettingsToggle();  // folding
  RunFor(0.3);
  settings->SettingsToggle();  // counts as folding again: the items are sent home once more
  // IsOpen() turns false as soon as a fold begins, while settingsOpen stays up until the delayed
  // call.
  EXPECT_FALSE(settings->IsOpen());
  // Counted from the first fold, the second press came at 0.3 s and this check falls at 0.55 s,
  // past the first delayed call at 0.5 s. The second call is due at 0.8 s.
  RunFor(0.25);
  EXPECT_FALSE(InGameSettings::settingsOpen) << "the first fold's delayed call, 0.5 s after it";
  RunFor(0.3);
  ExpectXs(Xs(), {0, 0, 0});
  RunFor(0.5);
  EXPECT_FALSE(InGameSettings::settingsOpen) << "the second delayed call changes nothing";
  settings->SettingsToggle();
  RunFor(0.6);
  ExpectXs(Xs(), {-85, -170, -255});
}

TEST_F(Fan, AToggleWhileOpeningFoldsFromWhereTheItemsAre) {
  Open();
  settings->SettingsToggle();
  RunFor(0.2);
  // Pressed before the items have reached their places. An opening movement that kept running
  // would pull them away from 0 again.
  settings->SettingsToggle();
  RunFor(0.6);
  ExpectXs(Xs(), {0, 0, 0});
  EXPECT_FALSE(InGameSettings::settingsOpen);
}

TEST_F(Fan, WithoutItemsTheToggleOnlyMovesTheFlag) {
  itemCount = 0;
  Open();
  settings->SettingsToggle();
  EXPECT_TRUE(InGameSettings::settingsOpen);
  settings->SettingsToggle();
  RunFor(0.45);
  EXPECT_TRUE(InGameSettings::settingsOpen);
  RunFor(0.1);
  EXPECT_FALSE(InGameSettings::settingsOpen);
}

TEST_F(Fan, LeavingCoversTheScreenAndLoadsTheNextSceneTwoSecondsLater) {
  struct Case {
    const char* name;
    const char* typeBefore;
    bool tutorialShownBefore;
    bool toMenu;
    const char* typeAfter;
    bool tutorialShownAfter;
  };
  const Case cases[] = {
      {"menu from a tutorial marks it seen", "tutorial", false, true, "tutorial", true},
      {"menu from a short game", "short", true, true, "short", true},
      {"replay of a tutorial is a short game", "tutorial", false, false, "short", false},
      {"replay of an endless game", "endless", true, false, "endless", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::SetGame({.mode = GameModeNamed(c.typeBefore)});
    testing::SetProgress({.tutorialShown = c.tutorialShownBefore});
    GameModeSettings::assets = 20;
    Open();
    trace.Clear();
    const double pressed = world.clock().time;
    if (c.toMenu) {
      settings->ToMain();
    } else {
      settings->ReplayGame();
    }
    EXPECT_EQ(trace.RaiseTimes("GameOverScreen.OnTweenOut").size(), 1u);
    EXPECT_EQ(CurrentGame::Mode(), GameModeNamed(c.typeAfter));
    EXPECT_EQ(StaticData::TutorialShown(), c.tutorialShownAfter);
    EXPECT_EQ(GameModeSettings::assets, 20);
    EXPECT_EQ(settings->stage, c.toMenu ? 0 : 1);
    // The checks at 1.95 s and 2.05 s bracket the load. Its expected time of 2.01 s is the 2 s
    // delay plus one frame of 0.01 s, and the tolerance of 0.006 s is less than a frame, so a load
    // one frame early or late fails.
    RunFor(1.95);
    EXPECT_TRUE(trace.Lines("scene").empty()) << "nothing before 2 s";
    RunFor(0.1);
    const int scene = c.toMenu ? 0 : 1;
    ASSERT_EQ(Loads(scene), 1);
    // Started by the delayed call at 2 s, completed at the end of the next frame.
    EXPECT_NEAR(trace.Lines("scene").back()["t"].get<double>() - pressed, 2.01, 0.006);
  }
}

TEST_F(Fan, ASecondPressWithinTheDelayDiesWithTheSceneTheFirstPressReplaces) {
  testing::SetGame({.mode = GameMode::Short});
  Open();
  trace.Clear();
  const double pressed = world.clock().time;
  settings->ReplayGame();
  RunFor(0.5);
  settings->ReplayGame();  // schedules a second load, due 2.5 s after the first press
  // Ends 3.5 s after the first press, well past the 2.5 s at which the second load was due, so a
  // single load shows that the pending call went with its scene.
  RunFor(3);
  ASSERT_EQ(Loads(1), 1);
  EXPECT_NEAR(trace.Lines("scene").front()["t"].get<double>() - pressed, 2.01, 0.006);
}

// A replay is the same game again: from the measured game (scene 2) it opens the measured game.
TEST_F(Fan, AReplayOpensTheSceneItIsPressedIn) {
  // Both scenes use the same Build, so only the index of the running scene can tell the replay
  // where to go.
  world.scenes().Register(2, "measured game", [this](World& w) { Build(w); });
  for (const int scene : {1, 2}) {
    SCOPED_TRACE(scene);
    testing::SetGame({.mode = GameMode::Short});
    world.LoadSceneNow(scene);
    RunFor(0.05);
    trace.Clear();
    settings->ReplayGame();
    EXPECT_EQ(settings->stage, scene);
    RunFor(2.1);
    EXPECT_EQ(Loads(scene), 1);
    EXPECT_EQ(trace.Lines("scene").size(), 1u) << "and no other";
  }
}

TEST_F(Fan, EndingAnEndlessGameRaisesTheCountersZero) {
  Open();
  settings->EndEndlessMode();
  EXPECT_EQ(trace.RaiseTimes("TurnCounter.OnZeroTurns").size(), 1u);
}

TEST_F(Fan, TheBackKeyOpensFoldsAndAfterTheGameLeavesForTheMenu) {
  testing::SetGame({.mode = GameMode::Short});
  Open();
  BackKey::Press();
  RunFor(0.6);
  EXPECT_TRUE(settings->IsOpen());
  ExpectXs(Xs(), {-85, -170, -255});
  BackKey::Press();
  RunFor(0.2);
  EXPECT_FALSE(settings->IsOpen());
  BackKey::Press();  // while it folds: nothing, the fold goes on
  RunFor(0.4);
  EXPECT_FALSE(InGameSettings::settingsOpen);
  ExpectXs(Xs(), {0, 0, 0});

  events::GameOverScreen::OnGameOver.Raise();
  trace.Clear();
  BackKey::Press();
  RunFor(0.1);
  EXPECT_EQ(trace.RaiseTimes("GameOverScreen.OnTweenOut").size(), 1u);
  BackKey::Press();  // already leaving
  RunFor(2.1);
  // This count shows that the second press did nothing. The load count alone could not, since a
  // second delayed load would vanish with the replaced scene.
  EXPECT_EQ(trace.RaiseTimes("GameOverScreen.OnTweenOut").size(), 1u);
  EXPECT_EQ(Loads(0), 1);
}

}  // namespace
}  // namespace tt
