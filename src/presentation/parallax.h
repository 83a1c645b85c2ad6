#pragma once
// A background layer that takes on a share of the horizontal movement of the object it follows (the
// camera), and repeats endlessly: whenever the followed object has gone more than one layer width past
// the layer's reference, the reference moves on by one width. The layer carries copies of its picture
// on both sides, so that jump is never seen.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class Parallax : public Component {
 public:
  SceneRef<GameObject> camera;  // the object whose world x the layer follows
  // 1 moves with the followed object (seems infinitely far), 0 stays in place.
  float parallaxEffect = 0;

  float startpos = 0;  // the layer's reference x: its own x at the start, then moved by whole widths
  float length = 0;    // the layer's width: its sprite's drawn bounds, taken at the start

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace tt
