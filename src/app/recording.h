#pragma once
// --record FILE: a headless run whose every frame, drawn offscreen on the simulated clock, goes into a
// video file (H.264 in MP4, the music as its sound track).
#include <memory>
#include <string>

#include "platform/video/video_encoder.h"

namespace tt {

struct Options;

// The encoder for the run's frames, or nullptr and a one-line error.
std::unique_ptr<VideoEncoder> StartRecording(const Options& options, int width, int height,
                                             std::string* error);

}  // namespace tt
