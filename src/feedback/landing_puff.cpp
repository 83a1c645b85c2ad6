#include "feedback/landing_puff.h"

#include <cmath>
#include <numbers>

#include "core/static_data.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/trace/trace.h"
#include "platform/tween/tweener.h"

namespace tt {

void LandingPuff::Start() {
  joinsSeen_ = Tower::Of(world()).joins();
}

void LandingPuff::Update() {
  Tower& tower = Tower::Of(world());
  if (tower.joins() == joinsSeen_) return;
  joinsSeen_ = tower.joins();
  if (GameObject* piece = tower.LastJoined()) Land(*piece);
}

namespace {
// The lowest part of the piece's outline as it stands, where it rests on what it landed on: the middle of
// the points within a hair of the lowest, and half the outline's width.
void BottomOf(const PolygonCollider2D& outline, const Transform& t, Vec2* where, float* halfWidth) {
  constexpr float kHair = 0.06f;
  float lowest = INFINITY, left = INFINITY, right = -INFINITY;
  for (const Polygon2D& piece : outline.outlines())
    for (const Vec2 v : piece) {
      const Vec3 w = t.TransformPoint({v.x, v.y, 0});
      lowest = std::fmin(lowest, w.y);
      left = std::fmin(left, w.x);
      right = std::fmax(right, w.x);
    }
  if (!(lowest < INFINITY)) return;
  float sum = 0;
  int count = 0;
  for (const Polygon2D& piece : outline.outlines())
    for (const Vec2 v : piece) {
      const Vec3 w = t.TransformPoint({v.x, v.y, 0});
      if (w.y > lowest + kHair) continue;
      sum += w.x;
      ++count;
    }
  *where = {sum / static_cast<float>(count), lowest};
  *halfWidth = (right - left) / 2;
}
}  // namespace

Vec2 LandingPuff::SquashAt(float along) {
  // A spring that dies away: one and a half swings, smaller each time.
  const float left = 1 - std::fmin(std::fmax(along, 0.0f), 1.0f);
  const float swing = kSquash * left * left * std::cos(3 * std::numbers::pi_v<float> * (1 - left));
  return {1 + swing, 1 - swing};
}

void LandingPuff::Land(GameObject& piece) {
  SpriteRenderer* picture = piece.GetComponent<SpriteRenderer>();
  const Transform& t = piece.transform();
  const Vec3 centre = t.position();
  const float size = t.lossyScale().y;
  // Without an outline the picture is taken to fill most of its square.
  Vec2 where{centre.x, centre.y - kBottomOfSize * size};
  float halfWidth = kBottomOfSize * size;
  if (const PolygonCollider2D* outline = piece.GetComponent<PolygonCollider2D>()) BottomOf(*outline, t, &where, &halfWidth);
  const bool reduced = StaticData::MotionReduced();
  if (trace::Enabled())
    trace::Line("effect")
        .Str("what", "landing")
        .Str("piece", piece.name())
        .Bool("reduced", reduced)
        .Num("x", where.x)
        .Num("y", where.y);
  if (reduced) return;
  if (picture) {
    tweens()
        .To<float>(
            picture->life(), [] { return 0.0f; }, [picture](float u) { picture->stretch = SquashAt(u); }, 1.0f,
            kSquashSeconds)
        .SetEase(tween::Ease::Linear);
  }
  ++landings_;
  for (int i = 0; i < kCrumbs; ++i) {
    SpriteRenderer* crumb = crumbs[static_cast<std::size_t>(i)].get();
    if (!crumb) continue;
    // From under the piece, out to both sides and up, a little differently at every landing (no random
    // numbers: the game's own stream stays as it was).
    const float side = (static_cast<float>(i) - (kCrumbs - 1) / 2.0f) / ((kCrumbs - 1) / 2.0f);
    const float vary = static_cast<float>((landings_ * 7 + static_cast<std::uint32_t>(i) * 3) % 5) / 4.0f;
    const Vec3 from{where.x + side * halfWidth * 0.6f, where.y + 0.05f, crumb->transform().localPosition.z};
    const Vec3 to{from.x + side * kPuffReach * (0.7f + 0.3f * vary),
                  from.y + 0.12f + 0.25f * (1 - side * side) + 0.1f * vary, from.z};
    Transform& t = crumb->transform();
    t.localPosition = from;
    crumb->color = crumbColor;
    crumb->enabled = true;
    fades_[static_cast<std::size_t>(i)].Kill();  // a puff still fading gives way to the new one
    tweens().To<Vec3>(
        crumb->life(), [&t] { return t.localPosition; }, [&t](Vec3 p) { t.localPosition = p; }, to,
        kPuffSeconds);
    Color gone = crumbColor;
    gone.a = 0;
    fades_[static_cast<std::size_t>(i)] =
        tweens()
            .To<Color>(
                crumb->life(), [crumb] { return crumb->color; }, [crumb](Color c) { crumb->color = c; }, gone,
                kPuffSeconds)
            .SetEase(tween::Ease::InQuad)
            .OnComplete([crumb] { crumb->enabled = false; });
  }
}

}  // namespace tt
