#pragma once
// Throws its piece with the swipe, and reports whether the live piece is at rest (so it may be thrown).
#include "gameplay/input_control.h"
#include "platform/engine/component.h"

namespace tt {

class Rigidbody2D;

class MoveByTouch : public Component {
 public:
  // True while the live piece is at rest.
  static inline bool canMove = false;
  // Squared speed below which a body counts as at rest.
  static constexpr float kRestSpeedSquared = 1e-10f;

  MoveByTouch(float force = 1, float torque = 1) : force(force), torque(torque) {
    ListenWhileActive<&MoveByTouch::ShootAsset>(InputControl::OnShoot);
  }

  void Start() override;
  void Update() override;
  void ShootAsset(Vec2 swipe);

  float force;   // impulse per view unit of swipe
  float torque;  // spin per view unit of horizontal swipe
  Rigidbody2D* rb = nullptr;
};

}  // namespace tt
