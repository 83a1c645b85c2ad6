#pragma once
// The window loop's clock: the time step of each frame, and a wait when frames come faster than the
// display can show them. Presenting a frame normally waits for the display (vsync), but some drivers
// ignore the request and the loop would spin, drawing hundreds of frames a second for nothing; then the
// pacer holds each frame to the display's rate.
#include <memory>

namespace tt {

// Real time, seconds from a steady clock, and sleeping; a test drives its own.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  virtual double Now() = 0;
  virtual void Sleep(double seconds) = 0;
};

// The window's clock and the thread's sleep.
std::unique_ptr<FrameClock> RealFrameClock();

// The longest time step a frame may take: after a stall the game slows down instead of jumping.
inline constexpr double kMaxFrameSeconds = 0.1;
// The rate frames are held to when the display's is not known.
inline constexpr double kFallbackDisplayHz = 60;

class FramePacer {
 public:
  // `displayHz` 0 or less: not known.
  FramePacer(FrameClock& clock, double displayHz);

  // Waits if the frame before began less than most of a display period ago, then returns the real time
  // since it began, at most kMaxFrameSeconds.
  double NextFrame();
  // After time away (in the background): the next frame's step starts from now, not from before.
  void Restart();

 private:
  FrameClock& clock_;
  double period_;
  double last_;
};

}  // namespace tt
