#include "app/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/render/window.h"

namespace tt {

namespace {

class RealClock final : public FrameClock {
 public:
  double Now() override { return Window::Now(); }
  void Sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};

// A frame that vsync held comes about a period after the one before; one that began sooner than this
// share of a period was not held, and the pacer holds it instead. The margin keeps the pacer out of the
// way of a vsync that works, whose frames jitter around the period.
constexpr double kUnheldShare = 0.9;

}  // namespace

std::unique_ptr<FrameClock> RealFrameClock() {
  return std::make_unique<RealClock>();
}

FramePacer::FramePacer(FrameClock& clock, double displayHz, Pacing pacing)
    : clock_(clock),
      period_(1.0 / (displayHz > 0 ? displayHz : kFallbackDisplayHz)),
      pacing_(pacing),
      last_(clock.Now()) {}

double FramePacer::NextFrame() {
  double now = clock_.Now();
  ++frames_;
  if (now - last_ < kUnheldShare * period_) {
    ++early_;
    if (pacing_ == Pacing::HoldEarlyFrames) {
      ++held_;
      clock_.Sleep(last_ + period_ - now);
      now = clock_.Now();
    }
  }
  const double step = std::clamp(now - last_, 0.0, kMaxFrameSeconds);
  last_ = now;
  return step;
}

void FramePacer::Restart() {
  last_ = clock_.Now();
}

}  // namespace tt
