#pragma once
// Tests run at several window shapes: a fixture that sets the screen to the shape with fresh shared
// state and puts both back after, and the name of a case after its shape ("540x960").
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/math.h"
#include "platform/render/screen.h"
#include "support/shared_state.h"

namespace tt::testing {

class AtWindowShape : public ::testing::TestWithParam<Vec2> {
 protected:
  void SetUp() override {
    ResetSharedState();
    Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  }
  void TearDown() override {
    Screen::Reset();
    ResetSharedState();
  }
};

inline std::string WindowShapeName(const ::testing::TestParamInfo<Vec2>& info) {
  return std::to_string(static_cast<int>(info.param.x)) + "x" +
         std::to_string(static_cast<int>(info.param.y));
}

}  // namespace tt::testing
