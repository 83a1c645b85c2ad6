#pragma once
// Announces that the game scene is ready: once, when it starts, after every component of the scene has
// become active, so the game manager hears it. Then it switches its own object off.
#include "platform/engine/component.h"

namespace tt {

class GameStarter : public Component {
 public:
  void Start() override;
};

}  // namespace tt
