#pragma once
// A weak reference to one tween, to configure it right after creation and to stop it later. Safe to
// keep after the tween ended or its Tweener was destroyed: every call is then a no-op.
//   tweener.To<float>(Ref(), get, set, 1.0f, 0.3f).SetEase(Ease::InOutSine).SetLoops(kEndless,
//   LoopType::PingPong);
#include <functional>
#include <memory>

#include "platform/tween/ease.h"
#include "platform/tween/loops.h"

namespace tt::tween {

namespace detail {
class TweenState;
}

class Handle {
 public:
  Handle() = default;  // refers to no tween

  // A tween without a named ease uses the default ease (OutQuad unless configured otherwise).
  Handle& SetEase(Ease ease);
  // count 1 plays once, kEndless (-1) loops forever; PingPong reverses direction every loop.
  Handle& SetLoops(int count, LoopType type = LoopType::Restart);
  // Called once, after the final value is written, when the last loop ends; never for endless loops,
  // killed tweens or tweens whose owner died. Replaces any earlier callback.
  Handle& OnComplete(std::function<void()> fn);
  // Jumps to an elapsed time counted across loops (1.25 s into a 1 s PingPong tween is 0.75 of the way,
  // going back) and writes the value there now. Before the first advance it reads the start value first.
  // Later advances continue from there. At or past the end of the last loop the tween completes at once.
  Handle& Goto(float elapsedSeconds);

  // Stops the tween where it stands: no more writes, no callback.
  void Kill();
  // Still to run: not finished, not killed, owner alive.
  bool Active() const;

 private:
  friend class Tweener;
  explicit Handle(std::weak_ptr<detail::TweenState> tween) : tween_(std::move(tween)) {}

  std::weak_ptr<detail::TweenState> tween_;
};

}  // namespace tt::tween
