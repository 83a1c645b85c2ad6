#pragma once
// Switches the win screen on and off through events, and gives its buttons their actions.
#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class PanelManager : public Component {
 public:
  PanelManager() {
    ListenWhileActive<&PanelManager::WinScreenSwitch>(events::PanelManager::OnWinScreenSwitch);
  }

  // Set by the scene: the win screen's panel. The scene builds it; see the goal zone's builder.
  SceneRef<GameObject> winScreen;

  void WinScreenSwitch(bool on);
  void PlayButton();
  void PlayAgainButton();
};

}  // namespace tt
