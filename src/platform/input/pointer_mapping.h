#pragma once
// Turns the platform's mouse and touch input into the one primary pointer, in screen pixels with y up:
// the mouse's left button, or the first finger down (other fingers, other buttons and the mouse while a
// finger is down are ignored until it lifts). Mouse positions come in window points and are scaled to
// the renderer's pixels (high-DPI); touch positions come as 0..1 of the window.
#include <cstdint>
#include <optional>

#include "platform/engine/math.h"
#include "platform/render/backend.h"

namespace tt {

struct RawPointerInput {
  enum class Source { Mouse, Touch };
  enum class Action { Down, Move, Up };
  Source source = Source::Mouse;
  Action action = Action::Move;
  int button = 1;           // mouse: 1 left, 2 middle, 3 right
  std::int64_t finger = 0;  // touch: which finger
  float x = 0, y = 0;       // mouse: window points from the top-left; touch: 0..1 from the top-left
};

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  Vec2 position;  // screen pixels, y up from the bottom-left
};

class PointerMapping {
 public:
  // The renderer's size in pixels and the window's size in points.
  void SetSizes(PixelSize pixels, PixelSize points);
  std::optional<PointerEvent> Map(const RawPointerInput& in);
  void Reset();

 private:
  Vec2 ToPixels(const RawPointerInput& in) const;
  PixelSize pixels_{540, 960}, points_{540, 960};
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  std::int64_t finger_ = 0;
};

}  // namespace tt
