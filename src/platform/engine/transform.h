#pragma once
// Position, rotation about z (degrees, counter-clockwise) and scale of an object, relative to its parent.
#include "platform/engine/math.h"

namespace tt {

class GameObject;

struct Transform {
  Vec3 localPosition;
  float localRotation = 0;  // degrees about z
  GameObject* owner = nullptr;  // beside the place: the physics and the frame read the two together
  Vec3 localScale{1, 1, 1};

  Vec3 position() const;  // world position
  void SetPosition(Vec3 world);
  float rotation() const;  // world rotation, degrees
  void SetRotation(float worldDegrees);
  Vec3 lossyScale() const;

  // Maps a point given in this transform's local space to world space, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
};

}  // namespace tt
