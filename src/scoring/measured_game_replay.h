#pragma once
// The win screen's play-again button starts the measured game again: the screen is covered and its
// progress saved as for any replay, and two seconds later the scene it is in opens anew. (The button's
// own event is heard by nothing else, so without this the button would only hide the win screen.)
#include "platform/engine/component.h"

namespace tt {

class MeasuredGameReplay : public Component {
 public:
  static constexpr double kLoadDelay = 2;

  MeasuredGameReplay();

  void PlayAgain();

 private:
  void ReplayDelay();
};

}  // namespace tt
