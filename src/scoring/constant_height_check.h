#pragma once
// Measures the tower four times a second and keeps the best height of the game.
#include "platform/engine/component.h"
#include "platform/events/event.h"

namespace tt {

class ConstantHeightCheck : public Component {
 public:
  // The game has ended: store its best height in StaticData::currentRoundBestHeight and stop measuring.
  static inline Event<> OnSaveHeight{"ConstantHeightCheck.OnSaveHeight"};
};

}  // namespace tt
