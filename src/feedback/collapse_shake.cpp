/*
 * Pieces that joined the tower are checked every frame against the height they joined at, and
 * enough falls close together start a shake. Update takes in a new join, counts and drops the
 * fallen pieces, then moves the camera. The fall-out's start, tower size and total last between
 * frames, so a collapse spread over several frames adds up. Shake only sets strength_ and its
 * fade; Update turns that into movement.
 */
#include "feedback/collapse_shake.h"

#include <algorithm>
#include <cmath>

#include "core/static_data.h"
#include "gameplay/tower.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/trace/trace.h"
#include "platform/tween/tweener.h"

namespace tt {

namespace {
// Room for a long game's tower and more, so following it allocates nothing in the frames of a game.
constexpr std::size_t kFollowAhead = 128;
}  // namespace

void CollapseShake::Awake() {
  followed_.reserve(kFollowAhead);
  joinsSeen_ = Tower::Of(world()).joins();
}

void CollapseShake::Update() {
  Tower& tower = Tower::Of(world());
  if (tower.joins() != joinsSeen_) {
    joinsSeen_ = tower.joins();
    if (GameObject* piece = tower.LastJoined()) followed_.push_back({*piece, piece->transform().position().y});
  }
  const double now = Time();
  // -1 means no fall-out is open. Closing an old one before this frame's falls are counted lets a
  // late fall open a new one with its own tower size.
  if (fallOutSince_ >= 0 && now - fallOutSince_ > kWindow) fallOutSince_ = -1;
  const int standing = static_cast<int>(followed_.size());
  int fell = 0;
  for (const Followed& f : followed_) {
    const GameObject* piece = f.piece.get();
    fell += !piece || piece->IsRemoved() || piece->transform().position().y < f.joinedY - kFallDrop;
  }
  if (fell > 0) {
    if (fallOutSince_ < 0) {
      fallOutSince_ = now;
      fallOutTower_ = standing;
      fallOutFalls_ = 0;
      shookThisFallOut_ = false;
    }
    fallOutFalls_ += fell;
    // This test must match the counting loop's: a piece counted but not removed would be counted
    // again next frame.
    std::erase_if(followed_, [](const Followed& f) {
      const GameObject* piece = f.piece.get();
      return !piece || piece->IsRemoved() || piece->transform().position().y < f.joinedY - kFallDrop;
    });
    // In a tower of 5, two falls give 4 and do nothing, three give 6 and shake; exactly half is
    // not enough.
    if (!shookThisFallOut_ && fallOutTower_ >= kMinTower && 2 * fallOutFalls_ > fallOutTower_) {
      shookThisFallOut_ = true;
      Shake(fallOutFalls_, fallOutTower_);
    }
  }

  // The camera carries this frame's offset only: last frame's is taken back first.
  Transform& t = transform();
  t.localPosition = t.localPosition - applied_;
  applied_ = {};
  if (strength_ > 0) {
    const Camera* camera = gameObject().GetComponent<Camera>();
    const float reach = kShakeOfView * (camera ? camera->orthographicSize : 5) * strength_;
    const double s = now * 2 * 3.14159265358979;
    // Sideways 11 swings a second, up and down 8 and smaller. At an orthographic size of 5 and
    // full strength the reach is 0.15 units.
    applied_ = {reach * static_cast<float>(std::sin(s * 11)), reach * 0.6f * static_cast<float>(std::sin(s * 8 + 1.3)),
                0};
  }
  t.localPosition = t.localPosition + applied_;
}

void CollapseShake::Shake(int fell, int stood) {
  if (trace::Enabled()) {
    const Vec3 at = transform().position();
    trace::Line("effect")
        .Str("what", "shake")
        .Int("fell", fell)
        .Int("tower", stood)
        .Bool("reduced", StaticData::MotionReduced())
        .Num("x", at.x)
        .Num("y", at.y);
  }
  if (StaticData::MotionReduced()) return;
  strength_ = 1;
  tweens()
      .To<float>(
          life(), [this] { return strength_; }, [this](float v) { strength_ = v; }, 0.0f, kShakeSeconds)
      .SetEase(tween::Ease::OutQuad);
}

}  // namespace tt
