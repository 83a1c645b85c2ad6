#pragma once
// The tweens of one game: creates them and moves them all on once per frame. Tweens animate floats,
// Vec2, Vec3 and Color values from their current value (read when the tween first advances) to a target
// over a duration of game time. A tween without a named ease uses OutQuad (see SetDefaultEase).
//
// A new tween never stops another one on the same value: both write every frame, in creation order, so
// the later one wins while both run and the last to end leaves its target.
//
// Every tween has an owner. Once the owner is dead the tween is dropped without calling its getter,
// setter or callback again, so it never writes into a destroyed object.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/block_pool.h"
#include "platform/engine/lifetime.h"
#include "platform/tween/handle.h"
#include "platform/tween/lerp.h"
#include "platform/tween/tween_state.h"

namespace tt::tween {

class Tweener {
 public:
  // Keeps room in the block pool for a few tweens of every kind, so the first fade or slide of a
  // game is made without the heap.
  Tweener();
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;
  Tweener(Tweener&&) = default;
  Tweener& operator=(Tweener&&) = default;

  // Animates the value behind get/set to target over duration seconds (0 or less: completes with the
  // target at the next advance). T is float, Vec2, Vec3 or Color, taken from the target:
  //   tweener.To(Ref(), [this] { return alpha_; }, [this](float a) { alpha_ = a; }, 0.0f, 0.5f);
  // A tween without a getter or setter never runs (the handle is inactive).
  template <Tweenable T>
  Handle To(LifeRef owner, std::function<std::type_identity_t<T>()> get,
            std::function<void(std::type_identity_t<T>)> set, T target, float duration) {
    if (!get || !set) return Handle();
    // From the block pool: a tween starts with every new best height, every fade and every slide.
    return Add(std::allocate_shared<detail::TypedTween<T>>(PoolAllocator<detail::TypedTween<T>>(),
                                                           std::move(owner), std::move(get), std::move(set),
                                                           target, duration));
  }

  // Moves every tween on by dt seconds of game time (negative or NaN counts as 0). Tweens created
  // meanwhile (from a setter or callback) start on the next call. A call from inside a call is ignored.
  void Advance(float dt);

  // Tweens still to run, including those created but not yet advanced.
  std::size_t ActiveCount() const;

  // Kills every tween: no more writes, no callbacks.
  void Clear();

 private:
  Handle Add(std::shared_ptr<detail::TweenState> tween);

  std::vector<std::shared_ptr<detail::TweenState>> running_;
  std::vector<std::shared_ptr<detail::TweenState>> starting_;  // join running_ at the next Advance
  bool advancing_ = false;
};

}  // namespace tt::tween
