/*
 * Turns the falling food count into the event that ends the tutorial stage in progress. Each count
 * reads the stage and the turns left from shared state and raises at most one event; the listeners
 * of that event move the stage on.
 */
#include "tutorial/tutorial_stage_limits.h"

#include "core/current_game.h"
#include "core/events.h"
#include "core/tutorial_progress.h"

namespace tt {

TutorialStageLimits::TutorialStageLimits() {
  ListenWhileActive<&TutorialStageLimits::FoodCounted>(events::TurnCounter::OnDecreaseTurns);
}

void TutorialStageLimits::FoodCounted() {
  // An endless game counts up and teaches nothing.
  if (CurrentGame::Is(GameMode::Endless)) return;
  const float turns = CurrentGame::Turns();
  switch (TutorialProgress::tutorialStage) {
    // The limits use <= so that a stage begun late still ends: if aiming starts with 14 left, the
    // next count raises OnAim.
    case 2:
      if (turns <= 15) events::TutorialControl::OnAim.Raise();
      break;
    case 3:
      if (turns <= 9) events::TutorialControl::OnHeight.Raise();
      break;
    case 5:
      if (turns <= 5) events::TutorialControl::OnGameEnder.Raise();
      break;
    case 6:
      if (turns <= 0) events::TutorialControl::OnAssetNum.Raise();
      break;
    default:
      break;
  }
}

}  // namespace tt
