#pragma once
// A button that plays the sound chosen in the scene.
#include "core/sounds.h"
#include "platform/engine/component.h"

namespace tt {

class AudioButtonTrigger : public Component {
 public:
  Sounds sound = Sounds::menuButton;

  // The button's action.
  void PlaySound();
};

}  // namespace tt
