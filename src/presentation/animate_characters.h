#pragma once
// Shows a localised text whose letters pulse and ripple in a wave (the menu's title). A moment after it
// starts it lays 51 character slots out on its label, puts the text in, and loops two tweens on every
// slot: a pulse to 1.3 times the size and a rise of 10 units, each started at a different point of its
// loop, so that neighbours pulse in opposite phase and the rise runs along the letters as a wave.
// Slots beyond the text animate nothing visible; a text longer than 51 letters animates only its first 51.
#include "localisation/terms.h"
#include "platform/engine/component.h"

namespace tt {

class AnimateCharacters : public Component {
 public:
  static constexpr int kSlots = 51;
  static constexpr double kDelay = 0.1;
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseSeconds = 1;
  static constexpr float kRise = 10;
  static constexpr float kRiseSeconds = 0.5f;

  Terms term = Terms::GAME_TITLE;

  void Start() override;
  void AnimationDelay();

  // Where slot i of `count` slots starts its rise, in seconds into the rise's loops: i / (count - 1),
  // kept within 0..1.
  static float RisePhase(int slot, int count);
};

}  // namespace tt
