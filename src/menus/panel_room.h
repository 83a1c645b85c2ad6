#pragma once
// Keeps the menu's parked panels out of sight on any window shape. The loader parks panels 1000 units
// from the middle of their parent; a tall phone or a landscape window has more room than that, and a
// parked panel would peek in at the edge. On the panels' parent this component grows the parent's unit
// (its scale) just enough that 1000 of them reach beyond the canvas, and shrinks each panel's content by
// the same factor, so the panels look exactly as before and only travel further.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class PanelRoom : public Component {
 public:
  // Half a panel's size: how far its content reaches from its middle.
  Vec2 panelHalfSize{270, 480};
  static constexpr float kParkDistance = 1000;

  // Set by the scene: the content of each panel, a child of the panel the loader moves.
  std::vector<SceneRef<GameObject>> contents;

  // The scale the parent needs on a canvas of this size (canvas units); at least 1.
  static float ScaleFor(Vec2 canvasSize, Vec2 panelHalfSize);

  void Start() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace tt
