#include "presentation/camera_slow_zoom_out.h"

#include "platform/engine/game_object.h"
#include "platform/render/camera.h"

namespace tt {

void CameraSlowZoomOut::Update() {
  // Looked up each frame rather than kept: the camera may be removed before this component.
  if (auto* cam = gameObject().GetComponent<Camera>()) cam->orthographicSize += kUnitsPerSecond * DeltaTime();
}

}  // namespace tt
