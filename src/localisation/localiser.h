#pragma once
// Supplies a language name from the device when none is known yet; fills no table.
#include "platform/engine/component.h"

namespace tt {

class Localiser : public Component {
 public:
  void Start() override;
};

}  // namespace tt
