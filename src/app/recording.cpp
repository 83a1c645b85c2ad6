/*
 * Fills in the encoder's settings from the run's options and starts it; a missing music file costs
 * only a warning, while a failed start is left to the encoder to report through error.
 */
#include "app/recording.h"

#include "app/headless_loop.h"
#include "app/options.h"
#include "platform/audio/clip_files.h"
#include "platform/engine/log.h"

namespace tt {

std::unique_ptr<VideoEncoder> StartRecording(const Options& options, int width, int height,
                                             std::string* error) {
  VideoSettings settings;
  settings.output = options.recordPath;
  settings.width = width;
  settings.height = height;
  settings.fps = options.fps.value_or(kDefaultHeadlessFps);
  settings.soundTrack = MusicClipPath();
  std::error_code ec;
  // With ec passed, a file system error does not throw and counts as no music.
  if (!std::filesystem::is_regular_file(settings.soundTrack, ec))
    LogWarning("no music at " + settings.soundTrack.string() + "; the video's sound track is silence");
  return VideoEncoder::Start(settings, error);
}

}  // namespace tt
