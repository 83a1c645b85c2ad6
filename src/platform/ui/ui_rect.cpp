/*
 * Derives a UI rectangle's size and position from its parent and moves the transform when the
 * anchor point shifts. Sizes are not stored: each query climbs the parents until it meets a Canvas
 * or an object that has neither a Canvas nor a UIRect, which counts as zero. The one remembered
 * value is lastReference_, the anchor point that the local position was last matched to.
 * FollowParent refreshes it, and both anchored-position accessors call that first so their
 * arithmetic uses the current anchor point.
 */
#include "platform/ui/ui_rect.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace tt {

namespace {
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

Vec2 UIRect::ParentSize() const {
  const GameObject* parent = gameObject().parent();
  if (!parent) {
    // A rectangle on the canvas object itself is the canvas.
    if (const Canvas* c = gameObject().GetComponent<Canvas>()) return c->size();
    return {};
  }
  if (const Canvas* c = parent->GetComponent<Canvas>()) return c->size();
  if (const UIRect* r = parent->GetComponent<UIRect>()) return r->size();
  return {};
}

Vec2 UIRect::ParentPivot() const {
  const GameObject* parent = gameObject().parent();
  if (!parent || parent->GetComponent<Canvas>()) return {0.5f, 0.5f};
  if (const UIRect* r = parent->GetComponent<UIRect>()) return r->pivot;
  return {0.5f, 0.5f};
}

Vec2 UIRect::size() const {
  if (const Canvas* c = gameObject().GetComponent<Canvas>()) return c->size();
  const Vec2 p = ParentSize();
  // In a parent 800 wide, anchors 0 to 1 with a sizeDelta of -40 give 760; equal anchors leave
  // just sizeDelta.
  return {p.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vec2 UIRect::localMin() const {
  const Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y};
}

Vec2 UIRect::localMax() const {
  const Vec2 s = size();
  return {(1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
}

Vec2 UIRect::AnchorReference() const {
  const Vec2 p = ParentSize();
  const Vec2 pp = ParentPivot();
  const Vec2 anchor = Lerp(anchorMin, anchorMax, pivot);  // the anchor box's point under the pivot
  // Measured from the parent's pivot, the origin of its local space: anchors at x = 1 in an
  // 800-wide parent with pivot 0.5 give 400.
  return {(anchor.x - pp.x) * p.x, (anchor.y - pp.y) * p.y};
}

void UIRect::FollowParent() {
  if (gameObject().GetComponent<Canvas>()) return;  // the canvas itself never moves
  const Vec2 ref = AnchorReference();
  // The first call only records the reference, leaving the local position as it was set. If the
  // reference later goes from 400 to 500, local x gains 100; adding the difference preserves any
  // offset a tween has written.
  if (hasReference_ && !(ref == lastReference_)) {
    Vec3& lp = transform().localPosition;
    lp.x += ref.x - lastReference_.x;
    lp.y += ref.y - lastReference_.y;
  }
  lastReference_ = ref;
  hasReference_ = true;
}

Vec2 UIRect::anchoredPosition() {
  FollowParent();
  const Vec3 lp = transform().localPosition;
  return {lp.x - lastReference_.x, lp.y - lastReference_.y};
}

void UIRect::SetAnchoredPosition(Vec2 position) {
  FollowParent();
  Vec3& lp = transform().localPosition;
  lp.x = lastReference_.x + position.x;
  lp.y = lastReference_.y + position.y;
}

bool UIRect::ContainsScreenPoint(Vec2 screenPixels) const {
  const Canvas* canvas = Canvas::Of(gameObject());
  if (!canvas) return false;
  const Vec3 scale = transform().lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;  // shrunk to nothing (a screen growing into view)
  const Vec3 canvasPoint = canvas->ScreenToCanvas(screenPixels);
  // Taking the point into local space undoes rotation and scale, so a plain comparison with the
  // corners is enough. Points on an edge count as inside.
  const Vec3 local = transform().InverseTransformPoint(canvasPoint);
  const Vec2 lo = localMin(), hi = localMax();
  return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

}  // namespace tt
