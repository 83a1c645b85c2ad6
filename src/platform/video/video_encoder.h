#pragma once
// Writes a video file by handing raw frames to Debian's ffmpeg program, which encodes them as H.264 in
// an MP4 with an AAC sound track (a looped music file, or silence). ffmpeg is started with an argument
// vector, never through a shell; the file name reaches it as a plain file, whatever it looks like.
//
// Frames go down a pipe: a write blocks while ffmpeg is busy, so frames are made no faster than the
// encoder takes them, and only one frame is ever held here, whatever the length of the video.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/pixels.h"

namespace tt {

struct VideoSettings {
  std::filesystem::path output;
  int width = 0, height = 0;  // of every frame
  int fps = 60;
  std::filesystem::path soundTrack;  // looped under the whole video; empty or missing: silence
};

class VideoEncoder {
 public:
  // nullptr and a one-line error when ffmpeg cannot be started (for a missing program the line names
  // the Debian package to install).
  static std::unique_ptr<VideoEncoder> Start(const VideoSettings& settings, std::string* error);
  ~VideoEncoder();  // finishes the file if Finish was not called
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // False (and an error line) when the frame has the wrong size or ffmpeg has stopped taking frames.
  bool WriteFrame(const RgbaImage& frame, std::string* error);
  // Ends the stream and waits for ffmpeg to write the file. False and an error line when it failed, or
  // when not one frame was written (then no file is left, as for any failure).
  bool Finish(std::string* error);
  int framesWritten() const { return frames_; }

 private:
  VideoEncoder(int pid, int pipe, const VideoSettings& settings, std::filesystem::path temp, int held,
               std::filesystem::path target);

  int pid_ = -1;
  int pipe_ = -1;  // ffmpeg's standard input
  int held_ = -1;  // the temporary, held open (and locked) until it is put in place
  VideoSettings settings_;
  // A file is encoded into a temporary beside it and put in place when ffmpeg has finished, so a failed
  // or cut-short recording never replaces a good video; a device or FIFO is written directly.
  std::filesystem::path temp_;  // empty when written in place
  std::filesystem::path target_;
  int frames_ = 0;
  bool finished_ = false;
};

}  // namespace tt
