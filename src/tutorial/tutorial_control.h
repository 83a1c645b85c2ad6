#pragma once
// The guided first game: typed hints over a 20-piece game, one stage after another.
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/events/event.h"

namespace tt {

class TutorialControl : public Component {
 public:
  // The current stage (1, 2, 3, 5 or 6; 0 before any tutorial). Never reset, so a stage left over from
  // an earlier tutorial still steers the food counter's threshold events in later games of the run.
  static inline std::int32_t tutorialStage = 0;
  // True during the first stage: the swipe reader then counts swipes and accepts them only in stage 1.
  static inline bool tutorialIsOn = false;

  // Raised by the swipe reader from the third swipe made while the tutorial is on.
  static inline Event<> OnSwipe{"TutorialControl.OnSwipe"};

  // Raised by the food counter when the foods left fall to a stage's limit (15, 9, 5, 0).
  static inline Event<> OnAim{"TutorialControl.OnAim"};
  static inline Event<> OnHeight{"TutorialControl.OnHeight"};
  static inline Event<> OnGameEnder{"TutorialControl.OnGameEnder"};
  static inline Event<> OnAssetNum{"TutorialControl.OnAssetNum"};
};

}  // namespace tt
