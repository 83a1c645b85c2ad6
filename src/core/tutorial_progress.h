#pragma once
// How far the guided first game has got, for the whole run. The tutorial writes it; the swipe reader
// and the tutorial's stage limits read it, so it lives below both.
#include <cstdint>

namespace tt {

struct TutorialProgress {
  // The current stage (1, 2, 3, 5 or 6; 0 before any tutorial). Never reset, so a stage left over from
  // an earlier tutorial still steers the stage limits in later games of the run.
  static inline std::int32_t tutorialStage = 0;
  // True during the first stage: the swipe reader then counts swipes and accepts them only in stage 1.
  // Never reset either: a tutorial left during stage 1 leaves it on.
  static inline bool tutorialIsOn = false;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() {
    tutorialStage = 0;
    tutorialIsOn = false;
  }
};

}  // namespace tt
