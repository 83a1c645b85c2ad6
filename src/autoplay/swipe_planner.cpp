/*
 * Times the climb and the fall separately, then turns the launch velocity into a swipe.
 */
#include "autoplay/swipe_planner.h"

#include <algorithm>
#include <cmath>

namespace tt {

Vec2 LaunchVelocity(const ThrowProblem& p) {
  if (!(p.gravity > 0) || !(p.clearance >= 0)) return {};
  const float apex = std::max(p.from.y, p.to.y) + p.clearance;
  const float rise = apex - p.from.y, fall = apex - p.to.y;
  const float vy = std::sqrt(2 * p.gravity * rise);
  // With gravity 10 and rise and fall both 5, vy is 10 and the flight lasts 2 seconds.
  const float flight = (vy + std::sqrt(2 * p.gravity * fall)) / p.gravity;
  if (!(flight > 0)) return {};
  return {(p.to.x - p.from.x) / flight, vy};
}

Vec2 SwipeFor(const ThrowProblem& p) {
  if (!(p.force > 0)) return {};
  return LaunchVelocity(p) * (p.mass / p.force);
}

}  // namespace tt
