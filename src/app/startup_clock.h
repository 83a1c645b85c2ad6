#pragma once
// How long the run took to its first frame, phase by phase, for --verbose: one line on standard error
// once the first frame is made ("start-up: window 57 ms, first scene 9 ms, first frame 25 ms; first
// frame after 103 ms"). Never in the trace, whose lines must not depend on the clock. Times count from
// the clock's making, at the start of the run; loading the program before that is not in them.
#include <chrono>
#include <string>
#include <vector>

namespace tt {

class StartupClock {
 public:
  StartupClock() : start_(Clock::now()), last_(start_) {}
  // The phase that ends now.
  void Mark(std::string phase);
  // The line, with the phases marked so far and the total; empty once it was given.
  std::string FirstFrameLine();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_, last_;
  std::vector<std::pair<std::string, double>> phases_;  // name, milliseconds
  bool given_ = false;
};

}  // namespace tt
