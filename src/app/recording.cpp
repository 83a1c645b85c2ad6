#include "app/recording.h"

#include "app/options.h"

namespace tt {

std::unique_ptr<VideoEncoder> StartRecording(const Options& options, int width, int height,
                                             std::string* error) {
  VideoSettings settings;
  settings.output = options.recordPath;
  settings.width = width;
  settings.height = height;
  settings.fps = options.fps;
  return VideoEncoder::Start(settings, error);
}

}  // namespace tt
