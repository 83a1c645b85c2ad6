#pragma once
// The window loop's clock: the time step of each frame, and a wait when frames come faster than the
// display can show them. Presenting a frame normally waits for the display (vsync), but some drivers
// ignore the request and the loop would spin, drawing hundreds of frames a second for nothing; then the
// pacer holds each frame to the display's rate. Where the platform itself calls each frame at the
// display's pace (a page's animation frames), nothing may hold them on top: a hold there waits out
// most of every period, which costs a phone's battery and shows as frames that take a whole period.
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

// Who keeps frames to the display's rate.
enum class Pacing {
  HoldEarlyFrames,  // the loop spins: the pacer holds a frame that vsync did not
  ByPlatform,       // the platform calls each frame when it is due: the pacer only times them
};

class FramePacer {
 public:
  // `displayHz` 0 or less: not known.
  FramePacer(FrameClock& clock, double displayHz, Pacing pacing = Pacing::HoldEarlyFrames);

  // Waits if the frame before began less than most of a display period ago (unless the platform paces
  // the frames), then returns the real time since it began, at most kMaxFrameSeconds.
  double NextFrame();
  // After time away (in the background): the next frame's step starts from now, not from before.
  void Restart();

  // Frames timed so far; those that began sooner after the one before than vsync would let them (held,
  // unless the platform paces the frames); those the pacer held.
  long frames() const { return frames_; }
  long early() const { return early_; }
  long held() const { return held_; }

 private:
  FrameClock& clock_;
  double period_;
  Pacing pacing_;
  double last_;
  long frames_ = 0;
  long early_ = 0;
  long held_ = 0;
};

}  // namespace tt
