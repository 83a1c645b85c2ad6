#pragma once
// Throws its piece with the swipe, and reports to the tower whether the piece is at rest (so it may be
// thrown). The tower hands the swipe to the live piece's thrower only (Tower::Throw).
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class Rigidbody2D;

class MoveByTouch : public Component {
 public:
  // Squared speed below which a body counts as at rest.
  static constexpr float kRestSpeedSquared = 1e-10f;

  MoveByTouch(float force = 1, float torque = 1) : force(force), torque(torque) {}

  // A new piece is live: the tower learns of it as soon as it is made.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void ShootAsset(Vec2 swipe);

  float force;               // impulse per view unit of swipe
  float torque;              // spin per view unit of horizontal swipe
  SceneRef<Rigidbody2D> rb;  // on the same object, found at the start

 private:
  std::uint64_t piece_ = 0;  // the number the tower gave it as the waiting piece
};

}  // namespace tt
