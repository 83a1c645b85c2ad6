#pragma once
// Names a test case run at one window shape after that shape ("540x960"), for tests parameterised over
// window sizes.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/math.h"

namespace tt::testing {

inline std::string WindowShapeName(const ::testing::TestParamInfo<Vec2>& info) {
  return std::to_string(static_cast<int>(info.param.x)) + "x" +
         std::to_string(static_cast<int>(info.param.y));
}

}  // namespace tt::testing
