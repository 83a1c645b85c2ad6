#include "core/game_manager.h"

#include <string>

#include "core/game_mode_settings.h"
#include "core/game_over_screen.h"
#include "core/number_text.h"
#include "core/turn_counter.h"
#include "gameplay/tower.h"
#include "localisation/menu_localiser.h"
#include "menus/game_start_tween_in.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "scoring/constant_height_check.h"

namespace tt {

GameManager::GameManager() {
  ListenWhileActive<&GameManager::StartGame>(OnGameStart);
  ListenWhileActive<&GameManager::HandleEndOfGame>(TurnCounter::OnZeroTurns);
}

void GameManager::StartGame() {
  Invoke(
      "StartGameDelay", [this] { StartGameDelay(); }, 3.0);
  MenuLocaliser::OnSetLanguage.Raise();
}

void GameManager::StartGameDelay() {
  ClearScreen();
  InstantiateManagers();
  ResetTurns();
}

void GameManager::ClearScreen() {
  Log("Clear Screen");
  Tower::Of(world()).Clear();
  if (GameObject* spawner = assetSpawner.get()) spawner->SetActive(false);
  if (GameObject* aimLine = flickPowerDisplay.get()) aimLine->SetActive(false);
}

void GameManager::InstantiateManagers() {
  // Switched off just before, so this restarts both: the spawner begins a new spawn cycle.
  if (GameObject* spawner = assetSpawner.get()) spawner->SetActive(true);
  if (GameObject* aimLine = flickPowerDisplay.get()) aimLine->SetActive(true);
}

void GameManager::ResetTurns() {
  Log("Reseting Turn Counter to: " + NumberText(GameModeSettings::assets));
  TurnCounter::OnTurnNumberAlter.Raise(GameModeSettings::assets);
}

void GameManager::HandleEndOfGame() {
  // The best height must be stored before the game-over screen posts it.
  ConstantHeightCheck::OnSaveHeight.Raise();
  GameOverScreen::OnGameOver.Raise();
  Invoke(
      "TweenOutDelay", [this] { TweenOutDelay(); }, 1.0);
}

void GameManager::TweenOutDelay() {
  GameStartTweenIn::OnExitTween.Raise();
}

}  // namespace tt
