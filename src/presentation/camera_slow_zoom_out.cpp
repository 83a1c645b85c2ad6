#include "presentation/camera_slow_zoom_out.h"

#include "platform/engine/game_object.h"
#include "platform/render/camera.h"

namespace tt {

void CameraSlowZoomOut::Start() {
  cam = gameObject().GetComponent<Camera>();
}

void CameraSlowZoomOut::Update() {
  if (cam) cam->orthographicSize += kUnitsPerSecond * DeltaTime();
}

}  // namespace tt
