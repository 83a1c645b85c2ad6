#pragma once
// Timed sequences: an operation of a component spread over frames, written as a C++20 coroutine.
//
//   Sequence GameOverScreen::ShowSequence() {
//     events::AudioControl::OnPlaySound.Raise(Sounds::gameOver);
//     co_await WaitSeconds(0.1f);
//     ...
//   }
//   StartSequence("ShowSequence", ShowSequence());
//
// Starting one runs it up to its first wait inside the call; each wait is in seconds of game time. The
// engine owns the coroutine once started: it dies with its component (or when stopped by name, or when
// its object becomes inactive) and is never resumed afterwards.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

namespace tt {

class Sequence {
 public:
  struct promise_type {
    double waitSeconds = 0;  // the length of the wait the coroutine is suspended on

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    // Frames come from a free list, so the sequences that restart themselves every few frames (the
    // height check four times a second) allocate nothing once running.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// `co_await WaitSeconds(s)` inside a Sequence: resume once `s` seconds of game time have passed.
struct WaitSeconds {
  // A constructor, not an aggregate: clang 14 cannot build `WaitSeconds(0.1)` from an aggregate.
  constexpr WaitSeconds(double s) : seconds(s) {}  // NOLINT(google-explicit-constructor)
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};

}  // namespace tt
