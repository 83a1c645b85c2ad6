// The real menu scene, pressed through the pointer as a player would: the language buttons change every
// label at once, the panels' buttons reach the loader, and every credit links to a web address.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/static_data.h"
#include "localisation/menu_english.h"
#include "localisation/menu_german.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/links/url_opener.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/local_games_client.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/button.h"
#include "platform/ui/button_finder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"
#include "scenes/look_palette.h"
#include "scenes/menu_credits.h"
#include "scenes/scenes.h"
#include "support/shared_state.h"
#include "support/temp_folder.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

class MenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetSharedState();
    MenuLocaliser::stringCollection = {};
    store.SetInt(StaticData::Key("tutorialShown"), 1);
    RegisterScenes(world.scenes());
    world.AddSystem<PointerSystem>();
    world.AddSystem<BackKeySystem>();
    world.AddSystem<UISystem>();
    world.LoadSceneNow(0);
    RunFor(2.5);  // the curtain has gone
  }
  void RunFor(double seconds) {
    const double end = world.clock().time + seconds;
    while (world.clock().time + 1e-9 < end)
      world.RunFrame(1.0 / 60);
  }
  // Presses the button as --press does, and lets the panels slide.
  void Press(const std::string& what) {
    const ButtonPress b = FindButtonToPress(world, what);
    ASSERT_TRUE(b.button) << b.why;
    Pointer::Press(world, b.screen);
    Pointer::Release(world, b.screen);
    RunFor(1.0);
  }
  // The texts of every label drawn now, on the screen or not.
  std::set<std::string> Texts() const {
    std::set<std::string> texts;
    for (const TextLabel* label : TextLabel::All(world))
      if (label->enabled) texts.insert(label->text());
    return texts;
  }

  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  testing::TraceCapture trace;
  World world;
};

TEST_F(MenuScene, ALanguageButtonChangesEveryLabelAtOnceAndIsSaved) {
  EXPECT_TRUE(Texts().contains("play"));
  EXPECT_TRUE(Texts().contains("best:  0"));
  Press("settings");
  Press("Deutsch");
  EXPECT_EQ(store.GetString(StaticData::Key("language"), ""), "German");
  const std::set<std::string> german = Texts();
  EXPECT_TRUE(german.contains("spielen"));
  EXPECT_TRUE(german.contains("zurück"));
  EXPECT_TRUE(german.contains("Best:  0")) << "the best heights follow too";
  // No label keeps a text that only English has (the language buttons name their own languages).
  for (std::size_t i = 0; i < kTermCount; ++i) {
    const std::string& english = Menu_ENGLISH::terms[i];
    if (english == Menu_GERMAN::terms[i] || english == Menu_ENGLISH::SETTINGS_THIS_LANGUAGE) continue;
    EXPECT_FALSE(german.contains(english)) << "still in English: " << english;
  }
  auto face = [&](const char* button) { return world.FindByName(button)->GetComponent<Image>()->color; };
  EXPECT_EQ(face("German Button"), look::kSunny) << "the language in use stands out";
  EXPECT_EQ(face("English Button"), look::kLocked);
  Press("english");
  EXPECT_EQ(face("English Button"), look::kSunny);
  EXPECT_TRUE(Texts().contains("play"));
  EXPECT_FALSE(Texts().contains("spielen"));
}

TEST_F(MenuScene, ThePanelsButtonsLeadThroughTheMenuAndIntoAGame) {
  Press("credits");
  Press("back");  // only the credits' back button is on the screen
  Press("play");
  EXPECT_FALSE(FindButtonToPress(world, "play").button) << "the main menu has gone up";
  Press("long");
  RunFor(1.0);
  EXPECT_EQ(world.currentScene(), kGameScene);
  EXPECT_EQ(CurrentGame::Mode(), GameMode::Long);
  int creditsUnlocks = 0;
  for (const auto& c : games.Calls())
    creditsUnlocks += c.op == "unlock";
  EXPECT_EQ(creditsUnlocks, 1) << "leaving the credits asks for their achievement";
}

TEST_F(MenuScene, EveryCreditLinksToAWebAddressAndPressingOneTracesIt) {
  for (const Credit& credit : Credits())
    for (const CreditLink& link : credit.links)
      EXPECT_TRUE(UrlOpener::IsWebAddress(link.address)) << link.address;
  Press("credits");
  Press("box2d.org");
  const auto urls = trace.Lines("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["address"], "https://box2d.org");
}

TEST_F(MenuScene, TheBackKeyClosesAnOpenGamesScreenBeforeItLeavesTheMenu) {
  testing::TempFolder folder;
  LocalGamesClient offline(folder.path());  // the client whose screens the game draws itself
  ScopedPlatformContext withScreens(&store, &offline);
  world.LoadSceneNow(0);  // the screens hook the client that is installed when they become active
  RunFor(2.5);
  Press("Leaderboards Button");
  ASSERT_TRUE(world.FindByName("Leaderboards Screen")->activeSelf());
  BackKey::Press();
  RunFor(0.1);
  EXPECT_FALSE(world.FindByName("Leaderboards Screen")->activeSelf());
  EXPECT_FALSE(world.quitRequested()) << "one press, one step back";
  BackKey::Press();
  RunFor(0.1);
  EXPECT_TRUE(world.quitRequested());
}

// Under each mode's button, a line says what the mode is, in the language chosen.
TEST_F(MenuScene, TheModeScreenSaysWhatEachModeIs) {
  Press("play");
  for (const char* line : {"20 pieces of food", "50 pieces of food", "food until you stop"})
    EXPECT_TRUE(Texts().contains(line)) << line;
  world.FindByName("Menu Localiser")->GetComponent<MenuLocaliser>()->LanguageButton("German");
  for (const char* line : {"20 Stück Essen", "50 Stück Essen", "Essen, bis du aufhörst"})
    EXPECT_TRUE(Texts().contains(line)) << line;
}

// The foods behind the main menu go round small loops: up and down, and sideways a quarter turn later.
TEST_F(MenuScene, TheDriftingFoodsGoRoundALoop) {
  GameObject* food = world.FindByName("Drifting strawberry");
  ASSERT_NE(food, nullptr);
  UIRect& rect = *food->GetComponent<UIRect>();
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int frame = 0; frame < 400; ++frame) {  // more than one 2π-second turn
    RunFor(1.0 / 60);
    const Vec2 p = rect.anchoredPosition();
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(maxX - minX, 18, 0.5) << "sideways, 9 either way";
  EXPECT_NEAR(maxY - minY, 28, 0.5) << "up and down, 14 either way";
}

// The hints' pictures (hand, arrow, ring) are credited on the credits page, in either language.
TEST_F(MenuScene, TheCreditsSayWhereTheIconsAreFrom) {
  Press("credits");
  EXPECT_TRUE(Texts().contains(Menu_ENGLISH::CREDITS_ICONS_FROM));
  EXPECT_TRUE(Texts().contains(Menu_ENGLISH::CREDITS_ICONS_NAMES));
  world.FindByName("Menu Localiser")->GetComponent<MenuLocaliser>()->LanguageButton("German");
  EXPECT_TRUE(Texts().contains(Menu_GERMAN::CREDITS_ICONS_FROM));
  EXPECT_TRUE(Texts().contains(Menu_GERMAN::CREDITS_ICONS_NAMES));
}

// The credits page as a finger meets it: every link is tall enough to hit on a phone, lies inside its
// row, and no row runs into the next one or into the back button.
TEST_F(MenuScene, TheCreditsLinksAreLargeEnoughToHitAndTheRowsStandApart) {
  Press("credits");
  struct Box {
    std::string name;
    Vec2 min, max;
  };
  auto boxOf = [](const GameObject& o) {
    const UIRect& rect = *o.GetComponent<UIRect>();
    const Canvas& canvas = *Canvas::Of(o);
    const Vec2 a = canvas.CanvasToScreen(
        o.transform().TransformPoint(Vec3(rect.localMin().x, rect.localMin().y, 0)).xy());
    const Vec2 b = canvas.CanvasToScreen(
        o.transform().TransformPoint(Vec3(rect.localMax().x, rect.localMax().y, 0)).xy());
    return Box{o.name(), {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  auto overlap = [](const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  std::vector<Box> rows{boxOf(*world.FindByName("Credits Back Button"))};
  int links = 0;
  for (std::size_t i = 0; i < Credits().size(); ++i) {
    const GameObject& row =
        *world.FindByName("Credit " + std::to_string(static_cast<int>(Credits()[i].heading)));
    const Box rowBox = boxOf(row);
    for (const GameObject* child : row.children()) {
      if (!child->GetComponent<Button>()) continue;
      ++links;
      const Box chip = boxOf(*child);
      const float unit = Canvas::Of(*child)->ScaleFactor();
      EXPECT_GE((chip.max.y - chip.min.y) / unit, 48) << chip.name << " is too small to hit";
      EXPECT_GE(chip.min.y, rowBox.min.y) << chip.name << " hangs out of its row";
      EXPECT_LE(chip.max.y, rowBox.max.y) << chip.name;
    }
    for (const Box& other : rows)
      EXPECT_FALSE(overlap(rowBox, other)) << rowBox.name << " runs into " << other.name;
    rows.push_back(rowBox);
  }
  EXPECT_EQ(links, 5);
}

}  // namespace
}  // namespace tt
