/*
 * Runs a game's start and end as two timed chains of events. OnGameStart leads to StartGame, which
 * waits three seconds before the field is cleared, the spawner and aim line restart and the food
 * count goes out, in that order. OnZeroTurns leads to HandleEndOfGame, which raises the closing
 * events and, one second later, the slide-out.
 */
#include "core/game_manager.h"

#include <string>

#include "core/current_game.h"
#include "core/events.h"
#include "core/game_mode_settings.h"
#include "core/number_text.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace tt {

GameManager::GameManager() {
  ListenWhileActive<&GameManager::StartGame>(events::GameManager::OnGameStart);
  ListenWhileActive<&GameManager::HandleEndOfGame>(events::TurnCounter::OnZeroTurns);
}

void GameManager::StartGame() {
  Invoke(
      "StartGameDelay", [this] { StartGameDelay(); }, 3.0);
  // Raised at once, so the text table is asked for before the three-second wait is over.
  events::MenuLocaliser::OnSetLanguage.Raise();
}

void GameManager::StartGameDelay() {
  ClearScreen();
  InstantiateManagers();
  ResetTurns();
}

void GameManager::ClearScreen() {
  Log("Clear Screen");
  if (clearTower) clearTower(world());
  CurrentGame::ClearJoinedPieces();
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
  // The count is read only now, so the mode must be recorded earlier: a long game sends 50, an
  // endless one 0.
  events::TurnCounter::OnTurnNumberAlter.Raise(GameModeSettings::assets);
}

void GameManager::HandleEndOfGame() {
  // The best height must be stored before the game-over screen posts it.
  events::ConstantHeightCheck::OnSaveHeight.Raise();
  events::GameOverScreen::OnGameOver.Raise();
  Invoke(
      "TweenOutDelay", [this] { TweenOutDelay(); }, 1.0);
}

void GameManager::TweenOutDelay() {
  events::GameStartTweenIn::OnExitTween.Raise();
}

}  // namespace tt
