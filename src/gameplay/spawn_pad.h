#pragma once
// The pad on which the live piece waits. A thrown piece that comes back to rest on it (a tap, or a throw
// too weak to leave it) is waiting again: it goes back to the waiting layer, out of the tower's reach and
// held by the pad's lips, until it is thrown once more.
#include "platform/engine/component.h"

namespace tt {

class SpawnPad : public Component {
 public:
  void OnCollisionStay(GameObject& other) override;
};

}  // namespace tt
