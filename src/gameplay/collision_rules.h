#pragma once
// The physics layers of the game's pieces and of the spawn pad, and which of them touch. Every rule of
// the game scene's collisions is here (collision_rules.cpp says why each pair touches or not); the scene
// builder applies them to its world's physics.
namespace tt {

class PhysicsSystem;

struct CollisionLayers {
  // The platform, the world's other solid things, and anything without a layer of its own.
  static constexpr int kDefault = 0;
  // The live piece while it waits on the pad: the food templates' layer, and that of a thrown piece
  // that has come back to rest on the pad.
  static constexpr int kWaitingPiece = 8;
  // Thrown pieces and tower pieces.
  static constexpr int kPiece = 9;
  // The pad's tray, on which the waiting piece lies.
  static constexpr int kPad = 10;
  // The pad's low lips at both ends, which keep a waiting piece from rolling off.
  static constexpr int kPadLip = 11;
};

void ApplyCollisionRules(PhysicsSystem& physics);

}  // namespace tt
