#pragma once
// The rectangle of a UI object, laid out in its parent's rectangle (or in its canvas).
//
// The object's Transform stays the one truth for local position, rotation and scale: tweens may move
// `transform().localPosition` directly. The rectangle adds anchors, a pivot and a size:
//   - `anchorMin` / `anchorMax`: points of the parent's rectangle (0..1 from its bottom-left). Equal
//     anchors pin the object to one point; different ones stretch it with the parent.
//   - `pivot`: the point of this rectangle (0..1) that sits on the local position; it is also the
//     centre of rotation and scale.
//   - `sizeDelta`: the size, plus the size of the anchor box when the anchors differ.
//   - anchored position: where the pivot stands relative to the anchor point. It is kept when the
//     parent's size (the window) or the anchors change, by moving the local position accordingly, so
//     an element pinned to the top-right corner stays there when the window grows.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace tt {

class Canvas;

class UIRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  Vec2 anchoredPosition();
  void SetAnchoredPosition(Vec2 position);

  // Width and height in the object's own units (before its scale).
  Vec2 size() const;
  // The rectangle in the object's local space: the pivot is at the origin.
  Vec2 localMin() const;
  Vec2 localMax() const;

  // Whether a screen point (pixels, y up) falls inside the rectangle as drawn (rotation and scale of
  // the object and its parents included). False when the object has no canvas.
  bool ContainsScreenPoint(Vec2 screenPixels) const;

  // Keeps the anchored position across a change of the parent's size or of the anchors; the drawing
  // pass calls it every frame (parents first), and the anchored-position accessors call it too.
  void FollowParent();

  void Awake() override { FollowParent(); }

 private:
  Vec2 AnchorReference() const;  // the anchor point in the parent's local space
  Vec2 ParentSize() const;
  Vec2 ParentPivot() const;

  Vec2 lastReference_;
  bool hasReference_ = false;
};

}  // namespace tt
