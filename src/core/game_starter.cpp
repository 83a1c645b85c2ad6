/*
 * Raises the start event first, then switches its own object off.
 */
#include "core/game_starter.h"

#include "core/events.h"
#include "platform/engine/game_object.h"

namespace tt {

void GameStarter::Start() {
  events::GameManager::OnGameStart.Raise();
  gameObject().SetActive(false);
}

}  // namespace tt
