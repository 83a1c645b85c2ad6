#pragma once
// Shows the localised name of the current game type once, when its label starts.
#include "platform/engine/component.h"
#include "platform/ui/text_label.h"

namespace tt {

class GameTypeText : public Component {
 public:
  void Start() override;
};

}  // namespace tt
