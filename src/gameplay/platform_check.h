#pragma once
// Takes the live piece into the tower when it comes to rest on the platform, welded where it lies.
#include "platform/engine/component.h"

namespace tt {

class PlatformCheck : public Component {
 public:
  void OnCollisionStay(GameObject& other) override;
};

}  // namespace tt
