#pragma once
// Throws its piece with the swipe, and reports whether the live piece is at rest (so it may be thrown).
// It owns the class-wide flag `canMove`; the swipe reader changes it only through
// SwipeTaken.
#include <cstdint>

#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class Rigidbody2D;

class MoveByTouch : public Component {
 public:
  // True while the live piece is at rest.
  static bool canMove() { return canMove_; }
  // True from the moment a new piece appears until it is thrown or leaves (the waiting piece, at rest or
  // still settling on the pad).
  static bool settling() { return waitingPiece_ != 0; }
  // What the live piece's rest was seen to be this frame (every piece with a MoveByTouch reports it).
  static void ReportRest(bool atRest) { canMove_ = atRest; }
  // A swipe was taken for a throw: no second throw before the live piece reports again.
  static void SwipeTaken() { canMove_ = false; }
  // The values at process start, for tests and anything that restarts a run.
  static void ResetClassWideState() {
    canMove_ = false;
    waitingPiece_ = 0;
    lastPiece_ = 0;
  }
  // Squared speed below which a body counts as at rest.
  static constexpr float kRestSpeedSquared = 1e-10f;

  MoveByTouch(float force = 1, float torque = 1) : force(force), torque(torque) {
    ListenWhileActive<&MoveByTouch::ShootAsset>(events::InputControl::OnShoot);
  }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void ShootAsset(Vec2 swipe);

  float force;               // impulse per view unit of swipe
  float torque;              // spin per view unit of horizontal swipe
  SceneRef<Rigidbody2D> rb;  // on the same object, found at the start

 private:
  static inline bool canMove_ = false;
  // The waiting piece, by the number each piece takes when it starts (0 for none).
  static inline std::uint64_t waitingPiece_ = 0;
  static inline std::uint64_t lastPiece_ = 0;
  std::uint64_t piece_ = 0;
};

}  // namespace tt
