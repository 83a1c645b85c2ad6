/*
 * Converts total elapsed time into progress within the current loop. The finished case and the
 * endless tween of no duration are settled first, so the divisions below only see a positive
 * duration.
 */
#include "platform/tween/loops.h"

#include <cmath>

namespace tt::tween {
namespace {
constexpr double kEndSlackSeconds = 1e-6;
}

LoopPosition PositionAt(double elapsed, float duration, int loops, LoopType type) {
  if (!(elapsed > 0)) elapsed = 0;
  const bool endless = loops < 0;
  if (loops == 0) loops = 1;
  if (!endless && !(elapsed + kEndSlackSeconds < static_cast<double>(duration) * loops)) {
    // An even number of back-and-forth loops ends where it began.
    const bool backAtStart = type == LoopType::PingPong && loops % 2 == 0;
    return {backAtStart ? 0.0f : 1.0f, true};
  }
  if (!(duration > 0)) return {1.0f, false};
  const double loop = std::floor(elapsed / duration);
  float progress = static_cast<float>((elapsed - loop * duration) / duration);
  if (progress > 1) progress = 1;
  const bool oddLoop = std::fmod(loop, 2.0) == 1.0;
  // With a duration of 2 and 3.5 seconds elapsed, loop is 1 and progress 0.75; being odd, that
  // loop runs backwards and yields 0.25.
  if (type == LoopType::PingPong && oddLoop) progress = 1 - progress;
  return {progress, false};
}

}  // namespace tt::tween
