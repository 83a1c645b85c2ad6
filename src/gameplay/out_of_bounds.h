#pragma once
// Removes a piece that has fallen out of the world, and tells the tower, so the spawner looks again.
#include "platform/engine/component.h"

namespace tt {

class GameObject;

class OutOfBounds : public Component {
 public:
  static constexpr float kWorldBottom = -15;
  void Update() override;
  float UpdateOnlyBelow() const override { return kWorldBottom; }

  // Takes a piece out of the game as one that fell out does: it touches nothing more, the tower forgets
  // it, and it is removed at the end of the frame.
  static void Remove(GameObject& piece);
};

}  // namespace tt
