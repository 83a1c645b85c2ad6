#pragma once
// One running tween: its timing, loops, ease, owner and completion callback. The typed part (how to read
// the start value and write a value) lives in TypedTween. Handles and the Tweener share these through
// std::shared_ptr / std::weak_ptr, so a handle can outlive its tween.
#include <functional>
#include <utility>

#include "platform/engine/lifetime.h"
#include "platform/tween/ease.h"
#include "platform/tween/lerp.h"
#include "platform/tween/loops.h"

namespace tt::tween::detail {

class TweenState {
 public:
  TweenState(LifeRef owner, float duration) : owner_(std::move(owner)), duration_(duration) {}
  virtual ~TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // Still to run: not killed, not finished, and its owner alive.
  bool Running() const { return !killed_ && !finished_ && Alive(owner_); }

  // Moves on by dt seconds; the first move (or jump) reads the start value.
  void Advance(float dt);
  // Jumps to an elapsed time counted across loops and writes the value there at once.
  void Goto(double elapsedSeconds);
  void Kill() { killed_ = true; }

  void SetEase(Ease ease) { ease_ = ease; }
  void SetLoops(int count, LoopType type) {
    loops_ = count;
    loopType_ = type;
  }
  void OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

 protected:
  virtual void ReadStart() = 0;
  virtual void WriteAt(float fraction) = 0;  // fraction of the way from start to target, eased
  virtual void WriteEnd(bool atStart) = 0;   // the exact start or target value

 private:
  void Start();
  void Apply();

  LifeRef owner_;
  float duration_;
  Ease ease_ = Ease::Default;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  double elapsed_ = 0;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  std::function<void()> onComplete_;
};

template <Tweenable T>
class TypedTween final : public TweenState {
 public:
  TypedTween(LifeRef owner, std::function<T()> get, std::function<void(T)> set, T target, float duration)
      : TweenState(std::move(owner), duration), get_(std::move(get)), set_(std::move(set)), target_(target) {}

 private:
  void ReadStart() override { start_ = get_(); }
  void WriteAt(float fraction) override { set_(Lerp(start_, target_, fraction)); }
  void WriteEnd(bool atStart) override { set_(atStart ? start_ : target_); }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T target_;
};

}  // namespace tt::tween::detail
