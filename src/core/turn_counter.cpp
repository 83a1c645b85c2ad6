#include "core/turn_counter.h"

#include "core/events.h"
#include "core/number_text.h"
#include "core/static_data.h"

namespace tt {

TurnCounter::TurnCounter() {
  ListenWhileActive<&TurnCounter::DecreaseTurns>(events::TurnCounter::OnDecreaseTurns);
  ListenWhileActive<&TurnCounter::ChangeTurns>(events::TurnCounter::OnTurnNumberAlter);
}

void TurnCounter::Start() {
  if (StaticData::currentGameType == "short") {
    ChangeTurns(20);
  } else if (StaticData::currentGameType == "long") {
    ChangeTurns(50);
  } else if (StaticData::currentGameType == "endless") {
    ChangeTurns(0);
  }
}

void TurnCounter::ChangeTurns(float n) {
  turns = n;
  Show(turns);
}

void TurnCounter::DecreaseTurns() {
  // An endless game counts the foods used and never ends by the counter.
  if (StaticData::currentGameType == "endless") {
    IncreaseTurns();
    return;
  }
  turns -= 1;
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
  turns += 1;
  Show(turns);
}

void TurnCounter::EndGameDelay() {
  events::TurnCounter::OnZeroTurns.Raise();
}

void TurnCounter::Show(float value) {
  if (TextLabel* label = turnsText.get()) label->SetText(NumberText(value));
}

}  // namespace tt
