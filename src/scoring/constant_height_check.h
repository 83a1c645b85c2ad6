#pragma once
// Measures the tower four times a second: the greatest (world y + 3.5) over all tower pieces, rounded to
// two places, shown on a label, kept for the camera, and fed to the best-height tracker.
#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/text_label.h"

namespace tt {

class ConstantHeightCheck : public Component {
 public:
  // The last measured height, for the camera zoom.
  static inline float viewHeight = 0;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { viewHeight = 0; }

  // World y of the zero of the height scale.
  static constexpr float kHeightZero = -3.5f;

  ConstantHeightCheck() {
    ListenWhileActive<&ConstantHeightCheck::SaveHeight>(events::ConstantHeightCheck::OnSaveHeight);
  }

  void Start() override;
  // End of the game: the best height becomes the game's result and the measuring stops.
  void SaveHeight();

  // A measured height rounded to two places, halves to the even neighbour (2.125 → 2.12, 2.375 → 2.38).
  static float RoundHeight(float raw);

  SceneRef<TextLabel> text;
  float height = 0;

 private:
  Sequence CheckHeights();
};

}  // namespace tt
