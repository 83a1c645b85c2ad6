#pragma once
// Reads each press-and-release of the pointer as a swipe, measured in view units (0..1 across the
// camera's view), and throws the waiting piece with it when the piece is at rest. A swipe released while
// the new piece is still settling on the pad is kept and carried out the moment the piece rests, if that
// comes within kKeepSwipeSeconds; a player who swipes as soon as the piece appears loses nothing, and a
// swipe never waits long enough to surprise. `OnShoot` announces each swipe taken; the throw itself goes
// to the live piece alone, through the tower.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace tt {

class InputControl : public Component {
 public:
  // Swipes made while the tutorial is on, over the whole run; never reset.
  static inline int swipes = 0;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { swipes = 0; }

  static constexpr double kKeepSwipeSeconds = 1.0;

  void Update() override;

  Vec3 startSwipe;  // view position of the last press seen
  Vec3 endSwipe;    // view position of the last release seen

 private:
  void Tutorial();
  void ReadSwipe();
  void Swipe();
  // The kept swipe, carried out once the piece rests, forgotten when it is too old.
  void CarryOutKeptSwipe();

  bool swipeKept_ = false;
  double keptAt_ = 0;
  Vec3 keptStart_, keptEnd_;
};

}  // namespace tt
