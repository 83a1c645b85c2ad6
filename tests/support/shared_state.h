#pragma once
// Puts the class-wide game state back to its values at process start, so each test begins as a fresh
// run would. Tests that change class-wide state call it in SetUp (and TearDown).
#include "app/class_wide_state.h"

namespace tt::testing {

inline void ResetSharedState() {
  ResetAllClassWideState();
}

}  // namespace tt::testing
