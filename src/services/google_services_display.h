#pragma once
// Two button actions that open the games service's own screens.
#include "platform/engine/component.h"

namespace tt {

class GoogleServicesDisplay : public Component {
 public:
  void DisplayHighscores();
  void DisplayAchievements();
};

}  // namespace tt
