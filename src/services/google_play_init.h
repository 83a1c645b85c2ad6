#pragma once
// Signs the player in to the games service once per run. The first instance lives for the whole run;
// the copies that come with later loads of its scene remove themselves when they are created.
#include "platform/engine/component.h"

namespace tt {

class GooglePlayInit : public Component {
 public:
  static inline GooglePlayInit* onlineServicesInstance = nullptr;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { onlineServicesInstance = nullptr; }

  ~GooglePlayInit() override;
  void Awake() override;
  void Start() override;
  void Connect();
};

}  // namespace tt
