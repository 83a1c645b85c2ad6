/*
 * Owns a game's tweens through shared pointers in two lists. Add puts a new tween in starting_ and
 * returns a weak handle; Advance moves starting_ into running_, steps each tween by index, then
 * sweeps out those no longer running. The advancing_ flag is held for the whole pass: it makes a
 * nested Advance return at once and keeps Clear from emptying running_ under the loop.
 */
#include "platform/tween/tweener.h"

#include <algorithm>
#include <iterator>

namespace tt::tween {

namespace {
// The result is dropped at once, so the tween is freed in the same statement. Type and allocator
// match those in Tweener::To, so the block asked for is the same size; the null getter and setter
// are never called.
template <Tweenable T>
void MakeOne() {
  (void)std::allocate_shared<detail::TypedTween<T>>(PoolAllocator<detail::TypedTween<T>>(), LifeRef(),
                                                    nullptr, nullptr, T{}, 0.0f);
}
}  // namespace

Tweener::Tweener() {
  constexpr std::size_t kTweensAtOnce = 16;
  block_pool::Recording tween;
  MakeOne<float>();
  MakeOne<Vec2>();
  MakeOne<Vec3>();
  MakeOne<Color>();
  tween.KeepRoomFor(kTweensAtOnce);
}
namespace {

class AdvancingFlag {
 public:
  explicit AdvancingFlag(bool& flag) : flag_(flag) { flag_ = true; }
  // Lowered in the destructor, so an exception thrown by game code cannot leave later Advance
  // calls ignored.
  ~AdvancingFlag() { flag_ = false; }
  AdvancingFlag(const AdvancingFlag&) = delete;
  AdvancingFlag& operator=(const AdvancingFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

Handle Tweener::Add(std::shared_ptr<detail::TweenState> tween) {
  Handle handle(tween);
  starting_.push_back(std::move(tween));
  return handle;
}

void Tweener::Advance(float dt) {
  if (advancing_) return;
  const AdvancingFlag advancing(advancing_);
  if (!(dt > 0)) dt = 0;
  running_.insert(running_.end(), std::make_move_iterator(starting_.begin()),
                  std::make_move_iterator(starting_.end()));
  starting_.clear();
  // running_ keeps its size until the sweep below: new tweens go to starting_ and Clear() only kills.
  // The local reference keeps a tween alive while its own game code runs.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    const std::shared_ptr<detail::TweenState> tween = running_[i];
    tween->Advance(dt);
  }
  std::erase_if(running_, [](const auto& tween) { return !tween->Running(); });
}

std::size_t Tweener::ActiveCount() const {
  const auto running = [](const auto& tween) { return tween->Running(); };
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), running) +
                                  std::count_if(starting_.begin(), starting_.end(), running));
}

void Tweener::Clear() {
  for (const auto& tween : running_)
    tween->Kill();
  for (const auto& tween : starting_)
    tween->Kill();
  starting_.clear();
  if (!advancing_) running_.clear();
}

}  // namespace tt::tween
