#pragma once
// The food counts at which the tutorial's stages end: 15 foods left ends the aiming stage, 9 the height
// stage, 5 the game-ender stage and 0 the food-count stage. It hears every count of the food counter,
// after the counter, and raises the event of the stage in progress once its limit is reached. It sits
// beside the counter in every game scene, tutorial or not: a stage left over from an earlier tutorial of
// the run still fires in a later finite game (and reaches no one there).
#include "platform/engine/component.h"

namespace tt {

class TutorialStageLimits : public Component {
 public:
  TutorialStageLimits();

  void FoodCounted();
};

}  // namespace tt
