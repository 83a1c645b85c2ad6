#pragma once
// Signs the player in to the games service once per run. The first instance lives for the whole run;
// the copies that come with later loads of its scene remove themselves when they are created.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class GooglePlayInit : public Component {
 public:
  // The instance of the run; empty until the first one is created, and again once it is gone.
  static inline SceneRef<GooglePlayInit> onlineServicesInstance;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { onlineServicesInstance = SceneRef<GooglePlayInit>(); }

  void Awake() override;
  void Start() override;
  void Connect();
};

}  // namespace tt
