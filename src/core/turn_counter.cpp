#include "core/turn_counter.h"

#include "core/current_game.h"
#include "core/events.h"
#include "core/number_text.h"

namespace tt {

TurnCounter::TurnCounter() {
  ListenWhileActive<&TurnCounter::DecreaseTurns>(events::TurnCounter::OnDecreaseTurns);
  ListenWhileActive<&TurnCounter::ChangeTurns>(events::TurnCounter::OnTurnNumberAlter);
  ListenWhileActive<&TurnCounter::GameEnded>(events::TurnCounter::OnZeroTurns);
}

void TurnCounter::Start() {
  if (!CurrentGame::Mode()) return;
  switch (*CurrentGame::Mode()) {
    case GameMode::Short:
      ChangeTurns(20);
      break;
    case GameMode::Long:
      ChangeTurns(50);
      break;
    case GameMode::Endless:
      ChangeTurns(0);
      break;
    case GameMode::Tutorial:
      break;
  }
}

void TurnCounter::ChangeTurns(float n) {
  CurrentGame::SetTurns(n);
  Show(n);
}

void TurnCounter::DecreaseTurns() {
  // An endless game counts the foods used and never ends by the counter.
  if (CurrentGame::Is(GameMode::Endless)) {
    IncreaseTurns();
    return;
  }
  CurrentGame::CountDown();
  const float turns = CurrentGame::Turns();
  // Below zero the label keeps "0" rather than showing a negative count.
  Show(turns < 0 ? 0 : turns);
  if (turns < 0) {
    // The counter passes -1 once per finite game: the attempt after the last food. Later attempts (a
    // tower piece falling out of the world) take it lower without ending the game a second time.
    if (turns == -1)
      Invoke(
          "EndGameDelay", [this] { EndGameDelay(); }, 2.0);
  }
}

void TurnCounter::IncreaseTurns() {
  CurrentGame::CountUp();
  Show(CurrentGame::Turns());
}

void TurnCounter::EndGameDelay() {
  // A game the end-game button has already ended (the tutorial's pointer brings the button out in a
  // finite game) is not ended, posted and counted again when its food runs out behind the card.
  if (ended_) return;
  events::TurnCounter::OnZeroTurns.Raise();
}

void TurnCounter::GameEnded() {
  ended_ = true;
}

void TurnCounter::Show(float value) {
  if (TextLabel* label = turnsText.get()) label->SetText(NumberText(value));
}

}  // namespace tt
