#include "app/frame_outputs.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/engine/world.h"
#include "platform/render/render_system.h"
#include "platform/trace/trace.h"

namespace tt {

namespace {
void Report(const std::string& line) {
  std::fprintf(stderr, "tottertop: %s\n", line.c_str());
}
}  // namespace

void FrameOutputs::Before(double frameTime) {
  if (render_ && (video_ || screenshots_.DueBy(frameTime))) render_->CaptureNextFrame();
}

void FrameOutputs::After(World& world, double frameTime) {
  if (afterFirstFrame) std::exchange(afterFirstFrame, {})();
  if (trace::Enabled()) trace::FrameDone();
  if (!render_) return;
  const std::optional<RgbaImage> frame = render_->TakeCapture();
  if (screenshots_.DueBy(frameTime)) {
    for (const std::string& err : screenshots_.Write(frameTime, frame ? *frame : RgbaImage{})) {
      Report(err);
      status_ = 1;
    }
  }
  std::string error;
  if (video_ && frame && !video_->WriteFrame(*frame, &error)) {
    Report(error);
    status_ = 1;
    world.RequestQuit();  // nothing more can reach the file
  }
}

void FrameOutputs::Finish(double endTime) {
  if (std::string error; video_ && !video_->Finish(&error)) {
    Report(error);
    status_ = 1;
  }
  // A screenshot asked for a time the run never reached is a failure, not a silent success.
  for (const std::string& err : screenshots_.Missed(endTime)) {
    Report(err);
    status_ = 1;
  }
}

}  // namespace tt
