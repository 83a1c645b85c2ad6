// The menu's loader: its panel operations, the mode codes, the loading sequence, the tutorial for a new
// player, the progress it reads back when the menu opens, and the back key's steps through the panels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/game_mode_settings.h"
#include "core/static_data.h"
#include "menus/game_loader.h"
#include "menus/scene_curtain.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/button.h"
#include "presentation/bg_flair_control.h"
#include "services/achievement_manager.h"
#include "support/progress.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

// Builds a bare menu by hand, four panels under a canvas and a back button for the credits, then
// calls the loader's operations directly and steps the world at 60 frames a second. Open must run
// before the loader is used, because loading scene 0 calls Build, which points the loader member
// at the new component. What happened is read back from the panels' positions, the trace, the
// recorded games calls and the preference store. Tests that count trace lines often clear the
// trace after opening, so that the menu's own start is left out.
class MenuLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    store.SetInt(StaticData::Key("tutorialShown"), 1);  // the menu reads it back when it opens
    world.AddSystem<BackKeySystem>();
    world.scenes().Register(0, "menu", [this](World& w) { Build(w); });
    world.scenes().Register(1, "game", [](World& w) { w.CreateObject("Game Scene Marker"); });
  }

  void Build(World& w) {
    GameObject& canvas = w.CreateObject("Menu Canvas");
    loader = &canvas.AddComponent<GameLoader>();
    auto panel = [&](const char* name, Vec3 at) -> GameObject& {
      GameObject& p = w.CreateObject(name);
      p.SetParent(&canvas);
      p.transform().localPosition = at;
      return p;
    };
    loader->mainMenu = panel("Main", GameLoader::kInView);
    loader->playMenu = panel("Play", GameLoader::kPlayParked);
    loader->settingsMenu = panel("Settings", GameLoader::kSettingsParked);
    loader->credits = panel("Credits", GameLoader::kCreditsParked);
    // The waits in the tests depend on this value: 0.6 s outlasts a slide of 0.5 s, and 0.25 s
    // lands in its middle.
    loader->menuTweenTime = 0.5f;
    Button& creditsBack = w.CreateObject("Credits Back").AddComponent<Button>();
    // The credits get a real back button and the settings get none, so the back key test covers
    // both ways of stepping back: pressing a button and running the operation itself.
    creditsBack.Bind<&GameLoader::HideCreditsButton>(loader);
    loader->creditsBack = creditsBack;
  }

  void Open() { world.LoadSceneNow(0); }
  void RunFor(double seconds) {
    const double end = world.clock().time + seconds;
    // The small margin absorbs rounding in the summed frame times. For 0.1 s, six frames of 1/60
    // may add up to a hair under the end, and without the margin a seventh would run.
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(1.0 / 60);
  }
  Vec3 At(const char* panel) const { return world.FindByName(panel)->transform().localPosition; }
  // Colours are listed in the order they were asked for since the trace was last cleared, so a
  // comparison also catches an extra or misplaced request.
  std::vector<std::string> Flairs() const {
    std::vector<std::string> out;
    for (const auto& l : trace.Lines("event"))
      if (l["name"] == "BGFlairControl.OnChangeFlairColor") out.push_back(l["args"][0].get<std::string>());
    return out;
  }
  int GameLoads() const {
    int n = 0;
    for (const auto& l : trace.Lines("scene"))
      if (l["index"] == 1) ++n;
    return n;
  }
  int CreditsUnlocks() const {
    int n = 0;
    for (const auto& c : games.Calls())
      if (c.op == "unlock" && c.id == AchievementManager::IdentifierFor("credits")) ++n;
    return n;
  }

  // The order of these members matters: the context takes the addresses of the store and the
  // client, so they come first. Destruction runs in reverse, so the world goes while the trace,
  // the context and both services still exist.
  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  testing::TraceCapture trace;
  World world;
  GameLoader* loader = nullptr;
};

// Compares x and y and leaves z out, with a small tolerance for the end of a slide.
void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

TEST_F(MenuLoader, EveryPanelOperationSlidesItsPanelsAndAsksForItsColour) {
  using Op = std::function<void(GameLoader&)>;
  struct Case {
    const char* name;
    std::vector<Op> ops;  // run one after another, each given time to finish
    Vec3 main, play, settings, credits;
    std::vector<std::string> flairs;  // after the one the loader's own start asks for (none)
    int creditsUnlocks;
  };
  const Vec3 in = GameLoader::kInView, mainUp = GameLoader::kMainParked, playDown = GameLoader::kPlayParked,
             right = GameLoader::kSettingsParked, left = GameLoader::kCreditsParked;
  // A panel that an operation doesn't touch must still be at its starting place. The credits rows
  // also fix when the achievement is asked for: showing the credits gives 0 unlocks, leaving them
  // gives 1.
  const Case cases[] = {
      {"ShowPlayMenu", {&GameLoader::ShowPlayMenu}, mainUp, in, right, left, {"play"}, 0},
      {"HidePlayButton",
       {&GameLoader::ShowPlayMenu, &GameLoader::HidePlayButton},
       in,
       playDown,
       right,
       left,
       {"play", "main"},
       0},
      {"ShowCredits", {&GameLoader::ShowCredits}, mainUp, playDown, right, in, {"credits"}, 0},
      {"HideCreditsButton",
       {&GameLoader::ShowCredits, &GameLoader::HideCreditsButton},
       in,
       playDown,
       right,
       left,
       {"credits", "main"},
       1},
      {"ShowSettings", {&GameLoader::ShowSettings}, mainUp, playDown, in, left, {"settings"}, 0},
      {"HideSettingsButton",
       {&GameLoader::ShowSettings, &GameLoader::HideSettingsButton},
       in,
       playDown,
       right,
       left,
       {"settings", "main"},
       0},
      {"HideMainMenu", {&GameLoader::HideMainMenu}, mainUp, playDown, right, left, {}, 0},
      {"ShowLoadingBar",
       {&GameLoader::ShowPlayMenu, &GameLoader::ShowLoadingBar},
       mainUp,
       playDown,
       right,
       left,
       {"play", "fadeOut"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loading the scene again gives each case new panels at their starting places and a new
    // loader, so no case depends on where the one before it ended.
    Open();
    RunFor(0.1);
    trace.Clear();
    games.ClearCalls();
    // The operations are member function pointers held as std::function, so the loader is passed
    // at the call and is the one Open has just built.
    for (Op op : c.ops) {
      op(*loader);
      RunFor(0.6);
    }
    ExpectNear(At("Main"), c.main, "main");
    ExpectNear(At("Play"), c.play, "play");
    ExpectNear(At("Settings"), c.settings, "settings");
    ExpectNear(At("Credits"), c.credits, "credits");
    EXPECT_EQ(Flairs(), c.flairs);
    EXPECT_EQ(CreditsUnlocks(), c.creditsUnlocks);
    EXPECT_EQ(GameLoads(), 0);
  }
}

TEST_F(MenuLoader, ASlideTakesTheTweenTimeAndEasesInAndOut) {
  Open();
  loader->ShowCredits();
  // This is 15 frames of a 30-frame slide. The curve is steepest in the middle, where one frame
  // more or less moves the panel furthest, hence the wide tolerance below.
  RunFor(0.25);
  // Half the time on the in-out curve is half the way.
  EXPECT_NEAR(At("Credits").x, -500, 30);
  RunFor(0.25);
  ExpectNear(At("Credits"), GameLoader::kInView, "in view at the end");
}

TEST_F(MenuLoader, EachModeCodeRecordsItsGameAndTheGameLoadsAfterTheSave) {
  struct Case {
    int code;
    const char* type;
    float assets;
    bool tutorialShown;
  };
  // An unknown code leaves what was recorded before ("long", 50) and loads all the same.
  const Case cases[] = {{1, "short", 20, true},     {2, "long", 50, true}, {3, "endless", 0, true},
                        {4, "tutorial", 20, false}, {7, "long", 50, true}, {0, "long", 50, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Code 4 leaves 0 in the store. Without this line the next case, code 7, would read that 0
    // when the menu opens and fail its check that the tutorial counts as shown.
    store.SetInt(StaticData::Key("tutorialShown"), 1);
    // Long and 50 are set beforehand so that codes 7 and 0 have something recognisable to leave
    // alone.
    testing::SetGame({.mode = GameMode::Long});
    GameModeSettings::assets = 50;
    Open();
    RunFor(0.1);
    trace.Clear();
    loader->LoadLevel(c.code);
    // The mode, the food count and the tutorial flag are checked before a frame runs: LoadLevel
    // records them at once, and just the save and the scene change wait.
    EXPECT_EQ(CurrentGame::Mode(), GameModeNamed(c.type));
    EXPECT_EQ(GameModeSettings::assets, c.assets);
    EXPECT_EQ(StaticData::TutorialShown(), c.tutorialShown);
    EXPECT_EQ(Flairs(), std::vector<std::string>{"fadeOut"});
    EXPECT_EQ(loader->state(), GameLoader::MenuState::Loading);
    // The two waits bracket the delay: 1.45 s after the call nothing has been saved or loaded, and
    // at 1.55 s both have happened.
    RunFor(1.45);
    EXPECT_EQ(GameLoads(), 0) << "nothing before 1.5 s";
    EXPECT_TRUE(trace.Lines("save").empty());
    RunFor(0.1);
    EXPECT_EQ(GameLoads(), 1);
    EXPECT_EQ(trace.Lines("save").size(), 1u);
    // The default of -1 tells a missing key from a stored 0, so the tutorial's 0 must really have
    // been written.
    EXPECT_EQ(store.GetInt(StaticData::Key("tutorialShown"), -1), c.tutorialShown ? 1 : 0);
    EXPECT_NE(world.FindByName("Game Scene Marker"), nullptr);
  }
}

TEST_F(MenuLoader, ASecondModeWithinTheDelayWinsAndTheGameLoadsOnce) {
  Open();
  loader->LoadLevel(1);
  RunFor(0.5);
  // The first call's sequence still ends at 1.5 s and loads the game, by then with the second
  // call's mode. The second would end at 2.0 s, but the menu is gone by then, so the 3 s wait sees
  // one load.
  loader->LoadLevel(2);
  RunFor(3);
  EXPECT_EQ(CurrentGame::Mode(), GameMode::Long);
  EXPECT_EQ(GameModeSettings::assets, 50);
  EXPECT_EQ(GameLoads(), 1) << "the second sequence ends with the menu scene";
  EXPECT_NEAR(trace.Lines("scene").back()["t"].get<double>(), 1.5 + 1.0 / 60, 0.02);
}

TEST_F(MenuLoader, ANewPlayersFirstPlayStartsTheTutorialWithoutShowingTheModes) {
  // Overrides the 1 from SetUp, and must come before Open because the flag is read as the menu
  // opens.
  store.SetInt(StaticData::Key("tutorialShown"), 0);
  Open();
  RunFor(0.1);
  trace.Clear();
  loader->ShowPlayMenu();
  RunFor(1.0);
  ExpectNear(At("Main"), GameLoader::kMainParked, "main slid up");
  ExpectNear(At("Play"), GameLoader::kPlayParked, "the modes never show");
  EXPECT_EQ(Flairs(), std::vector<std::string>{"fadeOut"});
  // Brings the total to 1.6 s, just past the loader's 1.5 s delay.
  RunFor(0.6);
  EXPECT_EQ(GameLoads(), 1);
  EXPECT_EQ(CurrentGame::Mode(), GameMode::Tutorial);
  EXPECT_EQ(GameModeSettings::assets, 20);
  // Starting the tutorial doesn't mark it as shown; the flag is still 0 after the save.
  EXPECT_EQ(store.GetInt(StaticData::Key("tutorialShown"), -1), 0);
}

TEST_F(MenuLoader, ChoosingTheTutorialFromTheSettingsKeepsThePlayButtonOnIt) {
  Open();
  loader->ShowSettings();
  RunFor(0.6);
  loader->PlayTutorialFromSettings();
  RunFor(0.6);
  ExpectNear(At("Settings"), GameLoader::kSettingsParked, "settings slid away");
  RunFor(1.0);
  EXPECT_EQ(CurrentGame::Mode(), GameMode::Tutorial);
  // SetUp stored 1, so a 0 here shows that choosing the tutorial cleared the flag and that the
  // save wrote it.
  EXPECT_EQ(store.GetInt(StaticData::Key("tutorialShown"), -1), 0) << "stored as unseen";
}

TEST_F(MenuLoader, OpeningTheMenuReadsTheSavedProgressAndLiftsTheCurtainOnce) {
  store.SetFloat(StaticData::Key("bestHeight_SHORT"), 3.25f);
  store.SetInt(StaticData::Key("tutorialShown"), 1);
  // Memory and store disagree on purpose, 9 against 3.25 and unseen against seen, so the values
  // found after opening show which side won.
  testing::SetProgress({// what a game left in memory without saving
                        .tutorialShown = false,
                        .bestHeight_SHORT = 9});
  Open();
  EXPECT_EQ(StaticData::BestHeight(GameMode::Short).value(), 3.25f) << "read when it became active";
  EXPECT_TRUE(StaticData::TutorialShown());
  RunFor(0.1);
  EXPECT_EQ(trace.RaiseTimes("SceneCurtain.OnCloseCurtain").size(), 1u);
}

TEST_F(MenuLoader, TheBackKeyStepsBackFromASubPanelAndEndsTheGameFromTheMainMenu) {
  Open();
  loader->ShowCredits();
  RunFor(0.6);
  BackKey::Press();
  RunFor(0.6);
  EXPECT_EQ(loader->state(), GameLoader::MenuState::Main);
  ExpectNear(At("Credits"), GameLoader::kCreditsParked, "credits went back");
  ExpectNear(At("Main"), GameLoader::kInView, "main came back");
  EXPECT_EQ(CreditsUnlocks(), 1) << "through the panel's own back button";

  loader->ShowSettings();
  RunFor(0.6);
  BackKey::Press();  // no back button was given for the settings: the operation itself runs
  RunFor(0.6);
  ExpectNear(At("Settings"), GameLoader::kSettingsParked, "settings went back");
  EXPECT_FALSE(world.quitRequested());

  // Drops earlier trace lines so that the one save counted below belongs to this last press.
  trace.Clear();
  BackKey::Press();
  RunFor(0.1);
  EXPECT_TRUE(world.quitRequested());
  EXPECT_EQ(trace.Lines("save").size(), 1u) << "saved before ending";
}

TEST_F(MenuLoader, TheBackKeyDoesNothingWhileAGameLoads) {
  Open();
  loader->ShowPlayMenu();
  RunFor(0.6);
  loader->LoadLevel(1);
  BackKey::Press();
  RunFor(0.5);
  EXPECT_FALSE(world.quitRequested());
  ExpectNear(At("Main"), GameLoader::kMainParked, "the main menu stays away");
  // With the 0.5 s before it this makes 1.7 s, so the load still comes on time: the ignored key
  // doesn't cancel it either.
  RunFor(1.2);
  EXPECT_EQ(GameLoads(), 1);
}

}  // namespace
}  // namespace tt
