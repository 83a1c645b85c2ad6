#pragma once
// Removes a piece that has fallen out of the world, and tells the tower, so the spawner looks again.
#include "platform/engine/component.h"

namespace tt {

class OutOfBounds : public Component {
 public:
  static constexpr float kWorldBottom = -15;
  void Update() override;
};

}  // namespace tt
