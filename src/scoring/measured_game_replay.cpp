#include "scoring/measured_game_replay.h"

#include "core/events.h"
#include "platform/engine/world.h"

namespace tt {

MeasuredGameReplay::MeasuredGameReplay() {
  ListenWhileActive<&MeasuredGameReplay::PlayAgain>(events::PanelManager::OnPlayButton);
}

void MeasuredGameReplay::PlayAgain() {
  if (IsInvoking("ReplayDelay")) return;  // a second press while the curtain closes loads nothing more
  events::GameOverScreen::OnTweenOut.Raise();
  Invoke(
      "ReplayDelay", [this] { ReplayDelay(); }, kLoadDelay);
}

void MeasuredGameReplay::ReplayDelay() {
  world().LoadSceneAsync(world().currentScene());
}

}  // namespace tt
