/*
 * Measures start-up as phases laid end to end: each Mark closes the phase that began at the
 * previous one, or at construction for the first. FirstFrameLine then gives the report a single
 * time.
 */
#include "app/startup_clock.h"

#include <cmath>

namespace tt {

namespace {
double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}
std::string Whole(double ms) {
  return std::to_string(static_cast<long long>(std::lround(ms))) + " ms";
}
}  // namespace

void StartupClock::Mark(std::string phase) {
  const Clock::time_point now = Clock::now();
  phases_.emplace_back(std::move(phase), Ms(now - last_));
  last_ = now;
}

std::string StartupClock::FirstFrameLine() {
  if (given_) return {};
  given_ = true;
  std::string line = "start-up:";
  for (std::size_t i = 0; i < phases_.size(); ++i)
    line += (i ? ", " : " ") + phases_[i].first + " " + Whole(phases_[i].second);
  // The total runs up to this call, so it includes time after the last Mark.
  return line + (phases_.empty() ? " " : "; ") + "first frame after " + Whole(Ms(Clock::now() - start_));
}

}  // namespace tt
