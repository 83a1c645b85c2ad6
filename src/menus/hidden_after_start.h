#pragma once
// For a panel that shows later (a win screen): the scene builds it active and this switches it off when
// it starts. The scene's localiser is made earlier and so starts earlier, filling every active label, so
// the panel's words are already in the current language when it is switched on.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace tt {

class HiddenAfterStart : public Component {
 public:
  void Start() override { gameObject().SetActive(false); }
};

}  // namespace tt
