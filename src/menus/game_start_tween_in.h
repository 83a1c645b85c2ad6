#pragma once
// Slides a game element into view when the game scene opens and out of it after the game has ended.
#include "platform/engine/component.h"
#include "platform/events/event.h"

namespace tt {

class GameStartTweenIn : public Component {
 public:
  // Every game element slides out; raised one second after the end of a game.
  static inline Event<> OnExitTween{"GameStartTweenIn.OnExitTween"};
};

}  // namespace tt
