/*
 * Turns button presses into events: each button first switches its own screen off, then raises the
 * play event that both share.
 */
#include "menus/panel_manager.h"

#include "core/events.h"

namespace tt {

void PanelManager::WinScreenSwitch(bool on) {
  if (GameObject* screen = winScreen.get()) screen->SetActive(on);
}

void PanelManager::PlayAgainButton() {
  events::PanelManager::OnWinScreenSwitch.Raise(false);
  events::PanelManager::OnPlayButton.Raise();
}

void PanelManager::PlayButton() {
  events::PanelManager::OnMainMenuSwitch.Raise(false);
  events::PanelManager::OnPlayButton.Raise();
}

}  // namespace tt
