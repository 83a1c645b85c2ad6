#pragma once
// The throw a player would need: from where the piece waits to a target point, over an arc that rises
// `clearance` above the higher of the two, turned into the swipe (in view units) that gives it.
#include "platform/engine/math.h"

namespace tt {

struct ThrowProblem {
  Vec2 from;              // the piece's centre, world units
  Vec2 to;                // where its centre should come down
  float mass = 1;         // the piece's mass
  float gravity = 9.81f;  // downwards acceleration (the magnitude), world units per second squared
  float force = 1;        // impulse per view unit of swipe
  float clearance = 1;    // how far the arc's top rises above the higher end, world units
};

// The launch velocity of the arc: it reaches its top `clearance` above max(from.y, to.y) and passes
// through `to` on the way down. Zero when gravity or the problem is unusable.
Vec2 LaunchVelocity(const ThrowProblem& problem);

// The swipe (view units) whose impulse, swipe × force, gives the piece that launch velocity.
Vec2 SwipeFor(const ThrowProblem& problem);

}  // namespace tt
