/*
 * Narrows raw mouse and touch input to one press at a time. Map converts the position with the
 * sizes last given to SetSizes, then passes the event on or returns nothing. A press that passes
 * sets a flag its release must find, and the two flags are never both set, so mouse and finger
 * cannot mix.
 */
#include "platform/input/pointer_mapping.h"

namespace tt {

void PointerMapping::SetSizes(PixelSize pixels, PixelSize points) {
  pixels_ = pixels;
  points_ = points;
}

void PointerMapping::Reset() {
  mouseDown_ = fingerDown_ = false;
  finger_ = 0;
}

Vec2 PointerMapping::ToPixels(const RawPointerInput& in) const {
  const float pw = static_cast<float>(pixels_.width), ph = static_cast<float>(pixels_.height);
  if (in.source == RawPointerInput::Source::Touch) return {in.x * pw, (1 - in.y) * ph};
  // A window size of zero scales by 1 rather than dividing by zero.
  const float sx = points_.width > 0 ? pw / static_cast<float>(points_.width) : 1;
  const float sy = points_.height > 0 ? ph / static_cast<float>(points_.height) : 1;
  // With 1080 by 1920 pixels over 540 by 960 points, a mouse at (100, 240) becomes (200, 1440).
  return {in.x * sx, ph - in.y * sy};
}

std::optional<PointerEvent> PointerMapping::Map(const RawPointerInput& in) {
  using A = RawPointerInput::Action;
  using K = PointerEvent::Kind;
  const Vec2 at = ToPixels(in);
  if (in.source == RawPointerInput::Source::Mouse) {
    if (fingerDown_) return std::nullopt;
    if (in.action == A::Move) return PointerEvent{K::Move, at};
    if (in.button != 1) return std::nullopt;
    if (in.action == A::Down) {
      mouseDown_ = true;
      return PointerEvent{K::Down, at};
    }
    if (!mouseDown_) return std::nullopt;
    mouseDown_ = false;
    return PointerEvent{K::Up, at};
  }
  if (in.action == A::Down) {
    // A finger refused here stays ignored until it lifts, as its id is not stored.
    if (fingerDown_ || mouseDown_) return std::nullopt;
    fingerDown_ = true;
    finger_ = in.finger;
    return PointerEvent{K::Down, at};
  }
  if (!fingerDown_ || in.finger != finger_) return std::nullopt;
  if (in.action == A::Up) {
    fingerDown_ = false;
    return PointerEvent{K::Up, at};
  }
  return PointerEvent{K::Move, at};
}

}  // namespace tt
