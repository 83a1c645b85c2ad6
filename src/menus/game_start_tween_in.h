#pragma once
// Slides a game element into view when the game scene opens and out of it after the game has ended:
// it starts 5000 units to the right of its place, slides in over 2 s, and on the exit event slides back
// out to the right, where it stays.
#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace tt {

class GameStartTweenIn : public Component {
 public:
  static constexpr float kOffset = 5000;
  static constexpr float kSlideSeconds = 2;

  GameStartTweenIn() {
    ListenWhileActive<&GameStartTweenIn::TweenOut>(events::GameStartTweenIn::OnExitTween);
  }

  void Start() override;
  void TweenIn();
  void TweenOut();

  Vec3 startPos;  // its place in the scene, taken when it starts
  Vec3 exitPos;   // outside, to the right; at depth 0

 private:
  void SlideTo(Vec3 target);
};

}  // namespace tt
