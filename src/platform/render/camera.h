#pragma once
// The orthographic camera of a scene. Its object's transform gives its world position (its rotation is
// not used); it looks along +z, so a point at depth d in front of it lies at world z = camera z + d.
// `orthographicSize` is half the visible height in world units; the visible width follows the screen's
// aspect. The camera covers the whole screen.
//
// Three spaces:
//   screen   pixels, x right and y up from the bottom-left corner (Screen::size())
//   viewport 0..1 on both axes, (0, 0) bottom-left, (1, 1) top-right
//   world    scene units
#include <vector>

#include "platform/engine/active_list.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/world.h"

namespace tt {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  // Half the width that must stay in view (0 for none): on a screen too narrow to show it at
  // `orthographicSize`, the view grows just enough that it does (see ViewSize).
  float minHalfWidth = 0;
  Color backgroundColor = Color::FromBytes(196, 228, 236);  // a calm sky

  // The active camera of `world` whose object is tagged "MainCamera" (the first one to become active),
  // or nullptr.
  static Camera* Main(const World& world);

  // Screen pixels to viewport; the third component is passed through unchanged.
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  // Screen pixels plus a depth (third component, along the view axis) to world space. With the camera
  // at z = -10, a depth of 10 gives a point at z = 0.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // World to screen pixels; the third component is the depth in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  // Half the visible height for an orthographic size on a screen of this aspect (width / height): the
  // size itself, or more where the screen is too narrow to show `minHalfWidth` either side.
  static float ViewSize(float orthographicSize, float minHalfWidth, float aspect);

  // Half the visible width and height in world units, and screen pixels per world unit.
  Vec2 HalfExtents() const;
  float PixelsPerUnit() const;

  void OnEnable() override;
  void OnDisable() override;
  // The active cameras of `world`, in the order they became active.
  static const std::vector<Camera*>& All(const World& world) {
    return world.Local<ActiveList<Camera>>().items();
  }

 private:
  // A size of zero or below would divide by zero; the view never shrinks below this.
  float SafeSize() const;
};

}  // namespace tt
