/*
 * Turns button presses into events; PlayAgainButton's first event comes back to WinScreenSwitch
 * and hides the win screen.
 */
#include "menus/panel_manager.h"

namespace tt {

void PanelManager::WinScreenSwitch(bool on) {
  if (GameObject* screen = winScreen.get()) screen->SetActive(on);
}

void PanelManager::PlayAgainButton() {
  OnWinScreenSwitch.Raise(false);
  OnPlayButton.Raise();
}

void PanelManager::PlayButton() {
  OnMainMenuSwitch.Raise(false);
  OnPlayButton.Raise();
}

}  // namespace tt
