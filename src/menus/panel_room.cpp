#include "menus/panel_room.h"

#include <algorithm>

#include "platform/engine/transform.h"
#include "platform/ui/canvas.h"

namespace tt {

float PanelRoom::ScaleFor(Vec2 canvasSize, Vec2 panelHalfSize) {
  // A parked panel's near edge must lie beyond the canvas's edge: k * 1000 - half >= canvas / 2.
  const float across = (canvasSize.x / 2 + panelHalfSize.x) / kParkDistance;
  const float up = (canvasSize.y / 2 + panelHalfSize.y) / kParkDistance;
  return std::max({1.0f, across, up});
}

void PanelRoom::Fit() {
  const Canvas* canvas = Canvas::Of(gameObject());
  if (!canvas) return;
  const float k = ScaleFor(canvas->size(), panelHalfSize);
  transform().localScale = {k, k, 1};
  for (const SceneRef<GameObject>& content : contents)
    if (GameObject* c = content.get()) c->transform().localScale = {1 / k, 1 / k, 1};
}

}  // namespace tt
