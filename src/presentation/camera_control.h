#pragma once
// The game camera: slides into its working place when the scene starts, and each time a new piece is
// scheduled zooms so that the view is 10 world units plus the measured tower height tall.
#include "core/events.h"
#include "platform/engine/component.h"

namespace tt {

class CameraControl : public Component {
 public:
  static constexpr Vec3 kWorkingPlace{0, 0, -10};
  static constexpr float kSlideSeconds = 5;
  static constexpr float kZoomSeconds = 0.5f;

  CameraControl() { ListenWhileActive<&CameraControl::ChangeCameraZoom>(events::AssetSpawner::OnSpawnAsset); }

  void Start() override { CameraTweenIn(); }
  void CameraTweenIn();
  void ChangeCameraZoom();

  // The orthographic size for a tower of this height: half of 10 units plus the height.
  static float ZoomFor(float towerHeight) { return towerHeight * 0.5f + 5; }
};

}  // namespace tt
