#pragma once
// Pixel checks for tests of drawn frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/engine/math.h"
#include "platform/render/pixels.h"

namespace tt::testing {

// Whether a drawn pixel has the wanted colour, within `tolerance` steps on every channel (alpha aside).
inline ::testing::AssertionResult ColorNear(RgbaPixel got, Color want, int tolerance = 3) {
  const RgbaPixel w = ToPixel(want);
  const int d = std::max({std::abs(got.r - w.r), std::abs(got.g - w.g), std::abs(got.b - w.b)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") is not near (" << int(w.r)
         << "," << int(w.g) << "," << int(w.b) << ")";
}

}  // namespace tt::testing
