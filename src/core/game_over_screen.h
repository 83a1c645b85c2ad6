#pragma once
// The screen that closes a game: posts the result, shows the message, counts the game.
#include "platform/engine/component.h"
#include "platform/events/event.h"

namespace tt {

class GameOverScreen : public Component {
 public:
  // Raised by the game manager right after the best height of the game has been stored.
  static inline Event<> OnGameOver{"GameOverScreen.OnGameOver"};
};

}  // namespace tt
