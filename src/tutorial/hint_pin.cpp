/*
 * Each pass of Follow works out one canvas point, adds the canvas offset, clamps the result into
 * the margins and writes it back as the object's local position. A UI target is read straight from
 * its transform, while a world target goes through WorldPlace, which projects it with the main
 * camera. Nothing is stored between frames but the transform itself, so the last place is the
 * starting point when no target is found.
 */
#include "tutorial/hint_pin.h"

#include <algorithm>

#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace tt {

namespace {
// Only x and y collapse; z stays 1 either way.
Vec3 Scale(bool shown) {
  const float s = shown ? 1.0f : 0.0f;
  return {s, s, 1};
}
}  // namespace

const GameObject* HintPin::Target() const {
  switch (followPiece) {
    case Piece::kLive:
      return Tower::Of(world()).LivePiece();
    case Piece::kTowerTop:
      return Tower::Of(world()).Top();
    case Piece::kNone:
      break;
  }
  return followTag.empty() ? nullptr : world().FindWithTag(followTag);
}

// Tries `followWorld`, then Target(), then `fallbackTag`. On false, `at` is left untouched, and
// Follow relies on that to keep the hint's present place.
bool HintPin::WorldPlace(const Canvas& canvas, Vec2* at) const {
  const Camera* camera = Camera::Main(world());
  const GameObject* target = followWorld.get();
  if (!target) target = Target();
  if (!target && !fallbackTag.empty()) target = world().FindWithTag(fallbackTag);
  if (!camera || !target) return false;
  const Vec3 world = target->transform().position() + Vec3(worldOffset.x, worldOffset.y, 0);
  *at = canvas.ScreenToCanvas(camera->WorldToScreenPoint(world).xy());
  return true;
}

void HintPin::Follow() {
  // Target() looks at neither `followWorld` nor `fallbackTag`, so a hint that could still be
  // placed by one of those stays hidden while there is no piece.
  bool shown = !onlyWhilePieceWaits || (Tower::Of(world()).canMove() && Target());
  const Canvas* canvas = Canvas::Of(gameObject());
  if (!canvas) {
    if (onlyWhilePieceWaits || hideWhenCramped) transform().localScale = Scale(shown);
    return;
  }
  // Without anything to follow it keeps its own place, still kept inside the canvas.
  Vec2 at = transform().localPosition.xy() - canvasOffset;
  if (const GameObject* ui = followUi.get()) {
    // Canvases share one space (centre origin, canvas units), so a UI object's world position is its
    // place on this canvas too.
    const UIRect* rect = ui->GetComponent<UIRect>();
    const Vec2 centre = rect ? (rect->localMin() + rect->localMax()) * 0.5f : Vec2{0, 0};
    at = ui->transform().TransformPoint(Vec3(centre.x, centre.y, 0)).xy();
  } else {
    WorldPlace(*canvas, &at);
  }
  // When no target was found, this puts back the offset subtracted above; without that pair the
  // hint would drift by `canvasOffset` every frame.
  at = at + canvasOffset;
  const Vec2 half = canvas->size() * 0.5f;
  // A canvas 800 wide with a margin of 40 leaves x from -360 to 360. A margin wider than half the
  // canvas gives 0, which pins the hint to the centre and keeps the lower bound of std::clamp from
  // exceeding the upper.
  const Vec2 room{std::max(half.x - margin.x, 0.0f), std::max(half.y - margin.y, 0.0f)};
  const Vec2 inside{std::clamp(at.x, -room.x, room.x), std::clamp(at.y, -room.y, room.y)};
  if (hideWhenCramped && (inside.x != at.x || inside.y != at.y)) shown = false;
  if (onlyWhilePieceWaits || hideWhenCramped) transform().localScale = Scale(shown);
  transform().localPosition = {inside.x, inside.y, 0};
}

}  // namespace tt
