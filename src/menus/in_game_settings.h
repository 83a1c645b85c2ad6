#pragma once
// The small settings fan of the game scene. While it is open (or still folding back) swipes are ignored.
#include "platform/engine/component.h"

namespace tt {

class InGameSettings : public Component {
 public:
  static inline bool settingsOpen = false;
};

}  // namespace tt
