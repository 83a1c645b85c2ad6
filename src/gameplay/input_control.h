#pragma once
// Reads each press-and-release of the pointer as a swipe, measured in view units (0..1 across the
// camera's view), and throws the waiting piece with it when the piece is at rest. `OnShoot` announces
// each accepted swipe; the throw itself goes to the live piece alone, through the tower.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace tt {

class InputControl : public Component {
 public:
  // Swipes made while the tutorial is on, over the whole run; never reset.
  static inline int swipes = 0;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { swipes = 0; }

  void Update() override;

  Vec3 startSwipe;  // view position of the last press seen
  Vec3 endSwipe;    // view position of the last release seen

 private:
  void Tutorial();
  void ReadSwipe();
  void Swipe();
};

}  // namespace tt
