#pragma once
// What a run writes out of its frames, the same for the window and the headless loop: the screenshots
// due (--screenshot/--at) and the video (--record). Around each frame, Before asks the drawing system
// for a copy of the frame when one is wanted and After writes it; a failed write is one line on
// standard error and makes the run's status 1 (a video that cannot be written also ends the run).
#include <functional>
#include <optional>

#include "app/screenshot.h"
#include "platform/video/video_encoder.h"

namespace tt {

class RenderSystem;
class World;

class FrameOutputs {
 public:
  // `render` may be null (a headless run that draws nothing), `video` too.
  FrameOutputs(RenderSystem* render, ScreenshotQueue& screenshots, VideoEncoder* video)
      : render_(render), screenshots_(screenshots), video_(video) {}

  void Before(double frameTime);
  void After(World& world, double frameTime);
  // At the end of the run: finishes the video and names the screenshots never reached.
  void Finish(double endTime);

  // Called once, after the first frame is made (drawn and presented, when the run draws), before
  // anything of it is written.
  std::function<void()> afterFirstFrame;

  int status() const { return status_; }
  void Fail() { status_ = 1; }

 private:
  RenderSystem* render_;
  ScreenshotQueue& screenshots_;
  VideoEncoder* video_;
  int status_ = 0;
};

}  // namespace tt
