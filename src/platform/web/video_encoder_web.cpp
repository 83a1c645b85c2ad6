// A browser runs no other programs, so there is no encoder to hand frames to: --record says so in one
// line and the run ends before it starts.
#pragma clang diagnostic ignored "-Wunused-private-field"  // the desktop's process and pipe
#include "platform/video/video_encoder.h"

namespace tt {

std::unique_ptr<VideoEncoder> VideoEncoder::Start(const VideoSettings&, std::string* error) {
  if (error) *error = "--record needs the ffmpeg program, which the browser build cannot start";
  return nullptr;
}

VideoEncoder::~VideoEncoder() = default;

bool VideoEncoder::WriteFrame(const RgbaImage&, std::string* error) {
  if (error) *error = "no video encoder in the browser build";
  return false;
}

bool VideoEncoder::Finish(std::string* error) {
  if (error) *error = "no video encoder in the browser build";
  return false;
}

}  // namespace tt
