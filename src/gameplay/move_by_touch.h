#pragma once
// Throws its piece with the swipe, and reports whether the live piece is at rest (so it may be thrown).
// It owns the class-wide flag `canMove`; the swipe reader changes it only through
// SwipeTaken.
#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class Rigidbody2D;

class MoveByTouch : public Component {
 public:
  // True while the live piece is at rest.
  static bool canMove() { return canMove_; }
  // What the live piece's rest was seen to be this frame (every piece with a MoveByTouch reports it).
  static void ReportRest(bool atRest) { canMove_ = atRest; }
  // A swipe was taken for a throw: no second throw before the live piece reports again.
  static void SwipeTaken() { canMove_ = false; }
  // The values at process start, for tests and anything that restarts a run.
  static void ResetClassWideState() { canMove_ = false; }
  // Squared speed below which a body counts as at rest.
  static constexpr float kRestSpeedSquared = 1e-10f;

  MoveByTouch(float force = 1, float torque = 1) : force(force), torque(torque) {
    ListenWhileActive<&MoveByTouch::ShootAsset>(events::InputControl::OnShoot);
  }

  void Start() override;
  void Update() override;
  void ShootAsset(Vec2 swipe);

  float force;               // impulse per view unit of swipe
  float torque;              // spin per view unit of horizontal swipe
  SceneRef<Rigidbody2D> rb;  // on the same object, found at the start

 private:
  static inline bool canMove_ = false;
};

}  // namespace tt
