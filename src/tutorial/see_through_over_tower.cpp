/*
 * Every frame the highest piece is projected onto the card's canvas and tested against the card's
 * rectangle, and the label's alpha moves a step toward the see-through or the opaque value. The
 * last answer, kept in `behind_`, picks the margin for the next test, so the result depends on the
 * previous frame as well as on the present positions.
 */
#include "tutorial/see_through_over_tower.h"

#include <cmath>

#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace tt {

// If the card, camera, canvas or tower top is missing, the answer is false, so the text fades back
// to opaque.
bool SeeThroughOverTower::TopIsBehindCard(float around) const {
  const GameObject* box = card.get();
  const Camera* camera = Camera::Main(world());
  if (!box || !camera) return false;
  const UIRect* rect = box->GetComponent<UIRect>();
  const Canvas* canvas = Canvas::Of(*box);
  if (!rect || !canvas) return false;
  const GameObject* top = Tower::Of(world()).Top();
  if (!top) return false;
  const Vec2 at = canvas->ScreenToCanvas(camera->WorldToScreenPoint(top->transform().position()).xy());
  // The corners go through the card's transform so that its position and scale count. They are
  // then compared axis by axis, which fits a card that is not rotated.
  const Vec3 lo = box->transform().TransformPoint(Vec3(rect->localMin().x, rect->localMin().y, 0));
  const Vec3 hi = box->transform().TransformPoint(Vec3(rect->localMax().x, rect->localMax().y, 0));
  return at.x > lo.x - around && at.x < hi.x + around && at.y > lo.y - around && at.y < hi.y + around;
}

void SeeThroughOverTower::Update() {
  TextLabel* label = text.get();
  if (!label) return;
  // With the default margins and a card whose right edge is at 200, a top coming from the right
  // counts as behind below 230, then stays so until it reaches 260.
  behind_ = TopIsBehindCard(behind_ ? leaveMargin : margin);
  const float target = behind_ ? seeThroughAlpha : 1.0f;
  // An exponential approach, the same at any frame rate; the last hundredth is a jump onto the target.
  float& a = label->color.a;
  // With 0.12 s, a frame of 1/60 s closes about 13% of the gap: from 1 toward 0.3 the first step
  // lands near 0.91.
  a += (target - a) * (1 - std::exp(-DeltaTime() / fadeSeconds));
  if (std::abs(target - a) < 0.01f) a = target;
}

}  // namespace tt
