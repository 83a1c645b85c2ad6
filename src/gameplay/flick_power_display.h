#pragma once
// The aim line: while the pointer is down, a wedge from where the press began to the finger, coloured
// by its length through a gradient.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/render/color_gradient.h"
#include "platform/render/line_renderer.h"

namespace tt {

class FlickPowerDisplay : public Component {
 public:
  static constexpr float kEndWidth = 0.5f;        // world units at the finger
  static constexpr int kCapVertices = 10;         // rounded ends while aiming
  static constexpr float kFullColourLength = 10;  // world units at which the gradient reaches its end

  void Start() override;
  void Update() override;

  SceneRef<LineRenderer> lr;  // on the same object, found at the start
  ColorGradient powerGradient;
};

}  // namespace tt
