/*
 * Sets off GameManager::StartGame, whose three-second delay begins with the event raised here.
 */
#include "core/game_starter.h"

#include "core/game_manager.h"
#include "platform/engine/game_object.h"

namespace tt {

void GameStarter::Start() {
  GameManager::OnGameStart.Raise();
  gameObject().SetActive(false);
}

}  // namespace tt
