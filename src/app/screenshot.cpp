/*
 * Writes the drawn frame to each screenshot file whose time has come. The shots are sorted by time
 * and next_ marks the first one not yet handled. Write moves it forward through DueBy, and Missed
 * lists the rest when the run ends.
 */
#include "app/screenshot.h"

#include "core/number_text.h"

#include <algorithm>

#include "platform/assets/png_picture.h"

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
    // An empty picture is reported for each shot due, without calling the PNG writer.
    if (IsEmpty(frame)) {
      errors.push_back("cannot write the screenshot " + shots_[next_].path + ": no frame was drawn");
    } else if (!WritePngPicture(shots_[next_].path, frame, &error)) {
      errors.push_back("cannot write the screenshot " + error);
    }
    // Moves on after a failure too; otherwise the loop would never end, and Missed would report
    // the same shot again.
    ++next_;
  }
  return errors;
}

std::vector<std::string> ScreenshotQueue::Missed(double endTime) const {
  std::vector<std::string> errors;
  for (std::size_t i = next_; i < shots_.size(); ++i) {
    errors.push_back("no screenshot " + shots_[i].path + ": the run ended at " +
                     NumberText(static_cast<float>(endTime)) + " s, before " +
                     NumberText(static_cast<float>(shots_[i].at)) + " s");
  }
  return errors;
}

}  // namespace tt
