/*
 * Runs the menu as a small state machine: the Show and Hide methods slide panels between the view
 * and their parking places, and state_ records where the player is so that Back can choose its
 * step. Sub-panels are reached from the main menu and return to it through ShowMainMenu. LoadLevel
 * ends the menu's work by entering Loading and starting the delayed save and scene change.
 */
#include "menus/game_loader.h"

#include "core/events.h"
#include "core/game_modes.h"
#include "core/static_data.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/tween/tweener.h"
#include "services/achievement_manager.h"

namespace tt {

namespace {
// LoadImmediately opens this scene for every code given to LoadLevel; the choice of mode travels
// separately, through RecordGameMode.
constexpr int kGameScene = 1;
}

void GameLoader::OnEnable() {
  // The menu opens at launch and after every game: what the game saved is read back here.
  StaticData::LoadData();
}

void GameLoader::Start() {
  events::SceneCurtain::OnCloseCurtain.Raise();
}

void GameLoader::Update() {
  if (BackKey::Take()) Back();
}

// Starts a tween from wherever the panel is now and returns at once; a panel the scene did not set
// is skipped. The getter and setter hold a reference into the panel, which is why its life is
// handed over with them.
void GameLoader::Slide(const SceneRef<GameObject>& panel, Vec3 target) {
  GameObject* p = panel.get();
  if (!p) return;
  Transform& t = p->transform();
  tweens()
      .To(
          p->life(), [&t] { return t.localPosition; }, [&t](Vec3 v) { t.localPosition = v; }, target,
          menuTweenTime)
      .SetEase(tween::Ease::InOutCirc);
}

void GameLoader::ShowMainMenu() {
  state_ = MenuState::Main;
  Slide(mainMenu, kInView);
  events::BGFlairControl::OnChangeFlairColor.Raise("main");
}

// Leaves state_ alone, so each caller must set the state that follows.
void GameLoader::HideMainMenu() {
  Slide(mainMenu, kMainParked);
}

void GameLoader::ShowPlayMenu() {
  const bool tutorialShown = StaticData::TutorialShown();
  HideMainMenu();
  // On this path state_ goes from Main straight to Loading, and the mode panel never slides in.
  if (!tutorialShown) {
    // A new player's first press of play starts the tutorial.
    LoadLevel(4);
    return;
  }
  state_ = MenuState::Play;
  Slide(playMenu, kInView);
  events::BGFlairControl::OnChangeFlairColor.Raise("play");
}

void GameLoader::HidePlayButton() {
  ShowMainMenu();
  Slide(playMenu, kPlayParked);
}

void GameLoader::ShowCredits() {
  HideMainMenu();
  state_ = MenuState::Credits;
  Slide(credits, kInView);
  events::BGFlairControl::OnChangeFlairColor.Raise("credits");
}

void GameLoader::HideCreditsButton() {
  AchievementManager::UpdateAchievement("credits");
  ShowMainMenu();
  Slide(credits, kCreditsParked);
}

void GameLoader::ShowSettings() {
  HideMainMenu();
  state_ = MenuState::Settings;
  Slide(settingsMenu, kInView);
  events::BGFlairControl::OnChangeFlairColor.Raise("settings");
}

void GameLoader::HideSettingsButton() {
  ShowMainMenu();
  Slide(settingsMenu, kSettingsParked);
}

void GameLoader::PlayTutorialFromSettings() {
  // Needed here because ShowLoadingBar parks only the mode panel. The main menu was already parked
  // when the settings opened.
  Slide(settingsMenu, kSettingsParked);
  LoadLevel(4);
}

void GameLoader::ShowLoadingBar() {
  Slide(playMenu, kPlayParked);
  events::BGFlairControl::OnChangeFlairColor.Raise("fadeOut");
}

void GameLoader::LoadLevel(int gameMode) {
  // Set before the wait begins, so a back key pressed during the 1.5 s does nothing.
  state_ = MenuState::Loading;
  ShowLoadingBar();
  RecordGameMode(gameMode);  // an unknown code records nothing; the game scene loads all the same
  StartSequence("LoadImmediately", LoadImmediately());
}

// The wait lets the panels, which take 0.6 s by default, finish sliding out before the scene
// changes.
Sequence GameLoader::LoadImmediately() {
  co_await WaitSeconds(kLoadDelay);
  StaticData::SaveData();
  world().LoadScene(kGameScene);
}

void GameLoader::Back() {
  // The panel's own back button when the scene gave one (its sound comes with it), else the operation.
  auto press = [this](const SceneRef<Button>& button, void (GameLoader::*hide)()) {
    if (Button* b = button.get()) {
      b->Click();
    } else {
      (this->*hide)();
    }
  };
  // The sub-panel cases do not touch state_ themselves; the hide methods return it to Main through
  // ShowMainMenu.
  switch (state_) {
    case MenuState::Main:
      StaticData::SaveData();
      world().RequestQuit();
      return;
    case MenuState::Play:
      press(playBack, &GameLoader::HidePlayButton);
      return;
    case MenuState::Credits:
      press(creditsBack, &GameLoader::HideCreditsButton);
      return;
    case MenuState::Settings:
      press(settingsBack, &GameLoader::HideSettingsButton);
      return;
    case MenuState::Loading:
      return;
  }
}

}  // namespace tt
