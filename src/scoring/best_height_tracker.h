#pragma once
// The best height of the current game (CurrentGame::HighestY): a marker that rises to it and two labels
// that show it.
#include "core/current_game.h"
#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/text_label.h"

namespace tt {

class BestHeightTracker : public Component {
 public:
  BestHeightTracker() {
    ListenWhileActive<&BestHeightTracker::UpdateHeightTracker>(
        events::BestHeightTracker::OnUpdateHeightTracker);
  }

  void Start() override { CurrentGame::ClearHighestY(); }
  void UpdateHeightTracker();

  SceneRef<TextLabel> text;      // the bare number
  SceneRef<TextLabel> bestText;  // "best: " and the number
};

}  // namespace tt
