#include "scenes/game_over_objects.h"

#include "core/current_game.h"
#include "menus/game_over_screen.h"
#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/look_palette.h"
#include "scenes/ui_buttons.h"
#include "scenes/ui_parts.h"
#include "scoring/load_best_height.h"
#include "services/google_services_display.h"

namespace tt {

namespace {

// Small enough to be invisible and impossible to press, large enough to keep the maths well-behaved.
constexpr float kHiddenScale = 1e-6f;
constexpr Vec2 kPanelSize{456, 600};
constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0};

}  // namespace

GameOverObjects AddGameOverScreen(World& world, InGameSettings& settings) {
  GameObject& root = AddCanvas(world, "Game Over Screen", 50);
  GameOverScreen& screen = root.AddComponent<GameOverScreen>();
  GoogleServicesDisplay& services = root.AddComponent<GoogleServicesDisplay>();

  // The panel and its veil hang from a holder, so a scene can keep the whole card out of sight for a
  // while (the measured game does) without touching the screen's own growing of the panel.
  GameObject& holder = AddUiObject(world, "Game Over Holder", root, {kCentre, {0, 0}, kPanelSize});
  GameObject& panel = AddUiObject(world, "Game Over Panel", holder, {kCentre, {0, 10}, kPanelSize});
  panel.transform().localScale = {kHiddenScale, kHiddenScale, 1};
  screen.bg = panel;

  // A veil over the game that grows with the panel; far larger than any screen.
  AddPanel(AddUiObject(world, "Game Over Veil", panel, {kCentre, {0, 0}, {4000, 4000}}),
           Color::FromBytes(46, 86, 80, 70), 0);
  AddPanel(AddUiObject(world, "Game Over Shadow", panel, {kCentre, {0, -9}, kPanelSize}), look::kShadow, 44);
  AddPanel(AddUiObject(world, "Game Over Card", panel, {kCentre, {0, 0}, kPanelSize}), look::kPaper, 44);

  GameObject& header = AddUiObject(world, "Game Over Header", panel, {kTop, {0, -22}, {412, 112}, kTop});
  AddPanel(header, look::kCoral, 34);
  GameObject& message = AddUiObject(world, "Game Over Message", header, {kCentre, {0, 3}, {392, 100}});
  screen.gameOverText = StyleText(message, {.size = 38, .color = look::kWhite, .wrap = true});

  // An empty score type shows the result of the game just played. Under it the mode's best; a tutorial
  // has none (it would repeat the height), and its height stands in the middle of the space instead.
  const bool withBest = LoadBestHeight::KeepsABest(CurrentGame::Mode());
  GameObject& reached =
      AddUiObject(world, "Height Reached", panel, {kTop, {0, withBest ? -176.0f : -216.0f}, {420, 70}, kTop});
  StyleText(reached, {.size = 44, .color = look::kInk});
  reached.AddComponent<LoadBestHeight>();

  GameObject& divider = AddUiObject(world, "Game Over Divider", panel, {kTop, {0, -262}, {300, 4}, kTop});
  AddPanel(divider, look::kMint, 2);
  GameObject& modeBest = AddUiObject(world, "Mode Best On Screen", panel, {kTop, {0, -284}, {420, 50}, kTop});
  StyleText(modeBest, {.size = 30, .color = look::kInkSoft});
  modeBest.AddComponent<LoadBestHeight>().getCurrentGameType = true;
  divider.SetActive(withBest);
  modeBest.SetActive(withBest);

  Button& replay = AddWordButton(world, "Replay Button", panel, {kBottom, {-104, 128}, {196, 82}, kBottom},
                                 {look::kSunny, look::kInk, 32}, Terms::REPLAY_BUTTON);
  AddButtonSound(replay, Sounds::menuStartGame);
  replay.Bind<&InGameSettings::ReplayGame>(&settings);
  Button& menu = AddWordButton(world, "Menu Button", panel, {kBottom, {104, 128}, {196, 82}, kBottom},
                               {look::kMintDeep, look::kWhite, 32}, Terms::MENU_BUTTON);
  AddButtonSound(menu, Sounds::menuBack);
  menu.Bind<&InGameSettings::ToMain>(&settings);

  Button& boards = AddRoundButton(world, "Leaderboards Button", panel,
                                  {kBottom, {-50, 28}, {78, 78}, kBottom}, look::kMint);
  DrawPodium(world, boards.gameObject());
  boards.Bind<&GoogleServicesDisplay::DisplayHighscores>(&services);
  Button& medals = AddRoundButton(world, "Achievements Button", panel, {kBottom, {50, 28}, {78, 78}, kBottom},
                                  look::kMint);
  DrawMedal(world, medals.gameObject());
  medals.Bind<&GoogleServicesDisplay::DisplayAchievements>(&services);

  // Above every other layer: the scene changes behind it.
  GameObject& curtainLayer = AddCanvas(world, "Curtain Canvas", 1000);
  GameObject& curtain = world.CreateObject("Full Screen Curtain");
  curtain.SetParent(&curtainLayer);
  StretchUi(curtain);
  Image& curtainImage = curtain.AddComponent<Image>(Color::FromBytes(150, 206, 180, 0));
  curtainImage.enabled = false;
  screen.fullScreenCurtain = curtainImage;
  return {holder, panel, replay, menu};
}

}  // namespace tt
