#pragma once
// Where a looping tween stands after some elapsed time, counted across all its loops.
namespace tt::tween {

enum class LoopType {
  Restart,   // every loop runs from the start value to the target
  PingPong,  // every loop runs the opposite way of the one before: there and back again
};

// A loop count of 1 plays once; any negative count loops endlessly; 0 is taken as 1.
inline constexpr int kEndless = -1;

struct LoopPosition {
  float progress = 0;     // linear progress (before easing) from start (0) to target (1)
  bool finished = false;  // the last loop has ended; progress is then exactly 0 or 1
};

// A tween of no duration is finished at once; an endless one of no duration stands at its target.
// The last loop counts as ended within a microsecond of its end, so frame times summed in float that
// land a hair short of the duration still end the tween on that frame.
LoopPosition PositionAt(double elapsedSeconds, float durationSeconds, int loops, LoopType type);

}  // namespace tt::tween
