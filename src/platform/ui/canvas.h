#pragma once
// The root of a UI layer. Everything under a Canvas object is laid out in canvas units: the reference
// size (540 x 960) fits the screen whole, so one unit is min(screen width / 540, screen height / 960)
// pixels and the canvas is at least 540 x 960 units (a wider or taller window adds room at the sides or
// at the top and bottom). Canvas units have their origin at the centre of the screen, x right, y up.
//
// UI layers are drawn over the world, in `sortingOrder` (then creation order); inside one, objects are
// drawn in hierarchy order: a parent before its children, children in the order they were added.
#include <functional>
#include <vector>

#include "platform/engine/active_list.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/world.h"
#include "platform/render/draw_serial.h"

namespace tt {

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{540, 960};

  Vec2 referenceSize = kReferenceSize;
  int sortingOrder = 0;

  // Pixels per canvas unit, and the canvas's size in units, for the current Screen.
  float ScaleFactor() const;
  Vec2 size() const;

  // A point of the canvas object's space (canvas units) to screen pixels, and back.
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;
  Vec2 ScreenToCanvas(Vec2 screenPixels) const;

  // The canvas an object is drawn on: the nearest Canvas on it or above it, or nullptr.
  static Canvas* Of(const GameObject& object);

  void OnEnable() override;
  void OnDisable() override;
  // The active canvass of `world`, in the order they became active.
  static const std::vector<Canvas*>& All(const World& world) {
    return world.Local<ActiveList<Canvas>>().items();
  }

  // Every active object of every active canvas of `world`, in drawing order (bottom first), with the
  // canvas it belongs to.
  static void ForEachInDrawOrder(const World& world, const std::function<void(GameObject&, Canvas&)>& fn);

 private:
  std::uint64_t serial_ = NextDrawSerial();
};

}  // namespace tt
