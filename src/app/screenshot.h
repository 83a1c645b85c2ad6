#pragma once
// --screenshot FILE.png --at SECONDS: the frame drawn at a time (the first frame stamped at or after it)
// goes to a PNG file. Several screenshots may be due by the same frame; each gets its own file.
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/render/pixels.h"  // RgbaImage

namespace tt {

class ScreenshotQueue {
 public:
  explicit ScreenshotQueue(std::vector<Options::Screenshot> shots);

  bool empty() const { return next_ >= shots_.size(); }
  // Whether the frame stamped `frameTime` is the one some screenshot waits for.
  bool DueBy(double frameTime) const;
  // Writes `frame` for every screenshot due by `frameTime`. Returns the errors (one line each).
  std::vector<std::string> Write(double frameTime, const RgbaImage& frame);
  // One line for every screenshot the run ended before (`endTime`), so none goes missing silently.
  std::vector<std::string> Missed(double endTime) const;

 private:
  std::vector<Options::Screenshot> shots_;  // sorted by time
  std::size_t next_ = 0;
};

}  // namespace tt
