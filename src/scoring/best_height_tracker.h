#pragma once
// The best height of the current game: a marker that rises to it and two labels that show it.
#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/text_label.h"

namespace tt {

class BestHeightTracker : public Component {
 public:
  static inline float highestY = 0;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { highestY = 0; }

  BestHeightTracker() {
    ListenWhileActive<&BestHeightTracker::UpdateHeightTracker>(
        events::BestHeightTracker::OnUpdateHeightTracker);
  }

  void Start() override { highestY = 0; }
  void UpdateHeightTracker();

  SceneRef<TextLabel> text;      // the bare number
  SceneRef<TextLabel> bestText;  // "best: " and the number
};

}  // namespace tt
