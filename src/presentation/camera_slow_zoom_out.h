#pragma once
// Widens the view of the camera on its own object steadily, 0.4 units of orthographic size a second,
// without limit, for as long as it is active.
#include "platform/engine/component.h"

namespace tt {

class CameraSlowZoomOut : public Component {
 public:
  static constexpr float kUnitsPerSecond = 0.4f;

  void Update() override;
};

}  // namespace tt
