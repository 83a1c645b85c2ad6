#include "app/screenshot.h"

#include <algorithm>

#include "platform/render/png_writer.h"

namespace tt {

namespace {

// Frame times are sums of frame durations; a screenshot at 2.5 s belongs to the frame stamped 2.5 s.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

ScreenshotQueue::ScreenshotQueue(std::vector<Options::Screenshot> shots) : shots_(std::move(shots)) {
  std::stable_sort(shots_.begin(), shots_.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
}

bool ScreenshotQueue::DueBy(double frameTime) const {
  return !empty() && frameTime + kTimeEpsilon >= shots_[next_].at;
}

std::vector<std::string> ScreenshotQueue::Write(double frameTime, const RgbaImage& frame) {
  std::vector<std::string> errors;
  while (DueBy(frameTime)) {
    std::string error;
    if (IsEmpty(frame)) {
      errors.push_back("cannot write the screenshot " + shots_[next_].path + ": no frame was drawn");
    } else if (!WritePng(shots_[next_].path, frame.width, frame.height, frame.pixels.data(), &error)) {
      errors.push_back("cannot write the screenshot " + error);
    }
    ++next_;
  }
  return errors;
}

}  // namespace tt
