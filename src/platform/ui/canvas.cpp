#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/screen.h"

namespace tt {

float Canvas::ScaleFactor() const {
  const Vec2 ref{std::max(referenceSize.x, 1.0f), std::max(referenceSize.y, 1.0f)};
  const Vec2 screen = Screen::size();
  return std::min(screen.x / ref.x, screen.y / ref.y);
}

Vec2 Canvas::size() const {
  const float s = ScaleFactor();
  const Vec2 screen = Screen::size();
  return {screen.x / s, screen.y / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  const Vec3 local = transform().InverseTransformPoint(Vec3(p));
  const float s = ScaleFactor();
  return {Screen::size().x * 0.5f + local.x * s, Screen::size().y * 0.5f + local.y * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
  const float s = ScaleFactor();
  const Vec3 local{(px.x - Screen::size().x * 0.5f) / s, (px.y - Screen::size().y * 0.5f) / s, 0};
  return transform().TransformPoint(local).xy();
}

Canvas* Canvas::Of(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

void Canvas::OnEnable() {
  world().Local<ActiveList<Canvas>>().Add(this);
}
void Canvas::OnDisable() {
  world().Local<ActiveList<Canvas>>().Remove(this);
}

namespace {
void Visit(GameObject& o, Canvas& canvas, const std::function<void(GameObject&, Canvas&)>& fn) {
  if (o.IsRemoved() || !o.activeSelf()) return;
  fn(o, canvas);
  // Index loop over a copy of the count: drawing never changes the hierarchy, but a callback might.
  const std::size_t n = o.children().size();
  for (std::size_t i = 0; i < n && i < o.children().size(); ++i) {
    GameObject* child = o.children()[i];
    // A canvas below another one is drawn on its own, in its own order.
    if (child->GetComponent<Canvas>()) continue;
    Visit(*child, canvas, fn);
  }
}
}  // namespace

void Canvas::ForEachInDrawOrder(const World& world, const std::function<void(GameObject&, Canvas&)>& fn) {
  // Kept from frame to frame, so drawing allocates nothing once it has grown; serials are unique, so a
  // plain sort is stable.
  static thread_local std::vector<Canvas*> canvases;
  canvases.clear();
  for (Canvas* c : All(world))
    canvases.push_back(c);
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial_ < b->serial_;
  });
  for (Canvas* c : canvases)
    Visit(c->gameObject(), *c, fn);
}

}  // namespace tt
