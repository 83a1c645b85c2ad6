/*
 * Records both ends of the slide once, in Start, and then moves between them; TweenOut relies on
 * Start having run.
 */
#include "menus/game_start_tween_in.h"

#include "platform/engine/transform.h"
#include "platform/tween/tweener.h"

namespace tt {

void GameStartTweenIn::Start() {
  startPos = transform().localPosition;
  // A place at x = 100 gives an exit at x = 5100.
  exitPos = {startPos.x + kOffset, startPos.y, 0};
  transform().localPosition = exitPos;
  TweenIn();
}

void GameStartTweenIn::TweenIn() {
  SlideTo(startPos);
}

void GameStartTweenIn::TweenOut() {
  SlideTo(exitPos);
}

void GameStartTweenIn::SlideTo(Vec3 target) {
  Transform& t = transform();
  tweens().To(
      life(), [&t] { return t.localPosition; }, [&t](Vec3 p) { t.localPosition = p; }, target, kSlideSeconds);
}

}  // namespace tt
