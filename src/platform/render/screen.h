#pragma once
// The drawable area in pixels, class-wide. The drawing back-end sets it from the renderer's output size
// (so on a high-DPI screen it counts real pixels, not window points); without a back-end it stays at the
// portrait default. Screen positions are pixels, x to the right and y upwards from the bottom-left.
#include "platform/engine/math.h"

namespace tt {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int width() { return width_; }
  static int height() { return height_; }
  static Vec2 size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  static float aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }

  // A minimised window reports 0 x 0; that keeps the last real size, so nothing divides by zero.
  static void SetSize(int width, int height);
  static void Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

 private:
  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
};

}  // namespace tt
