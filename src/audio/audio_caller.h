#pragma once
// The three menu sounds, as button actions: a menu button, going back, and starting a game.
#include "platform/engine/component.h"

namespace tt {

class AudioCaller : public Component {
 public:
  void OnMenuButton();
  void OnMenuBack();
  void OnMenuStartGame();
};

}  // namespace tt
