#include "scoring/measured_game_replay.h"

#include "core/game_over_screen.h"
#include "menus/panel_manager.h"
#include "platform/engine/world.h"

namespace tt {

MeasuredGameReplay::MeasuredGameReplay() {
  ListenWhileActive<&MeasuredGameReplay::PlayAgain>(PanelManager::OnPlayButton);
}

void MeasuredGameReplay::PlayAgain() {
  if (IsInvoking("ReplayDelay")) return;  // a second press while the curtain closes loads nothing more
  GameOverScreen::OnTweenOut.Raise();
  Invoke(
      "ReplayDelay", [this] { ReplayDelay(); }, kLoadDelay);
}

void MeasuredGameReplay::ReplayDelay() {
  world().LoadSceneAsync(world().currentScene());
}

}  // namespace tt
