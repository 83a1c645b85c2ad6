#pragma once
// The background layers that move with depth as the camera moves sideways: clouds far behind, then the
// far hills, then the near hills. Each is a Parallax layer following the camera, with two copies of its
// picture on either side, so it repeats endlessly.
#include <vector>

namespace tt {

class GameObject;
class Parallax;
class World;

struct ParallaxBackdrop {
  Parallax& clouds;
  Parallax& farHills;
  Parallax& nearHills;
};

// `camera` is the object the layers follow.
ParallaxBackdrop AddParallaxBackdrop(World& world, GameObject& camera);

}  // namespace tt
