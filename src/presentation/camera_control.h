#pragma once
// The game camera: slides into its working place when the scene starts, and each time a new piece is
// scheduled zooms so that the view is 10 world units plus the measured tower height tall.
#include "core/events.h"
#include "platform/render/camera.h"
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
  // The band at the top of the view that the HUD's cards cover, and how far a piece reaches above the
  // centre that the height measures, world units.
  static constexpr float kHudBand = 1.4f;
  static constexpr float kPieceReach = 0.5f;

 private:
  // The top of the measured tower reaches into the band the HUD covers.
  static bool TowerUnderHud(const Camera& cam);
};

}  // namespace tt
