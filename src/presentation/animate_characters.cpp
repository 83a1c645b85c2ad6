/*
 * Start schedules AnimationDelay, which sizes the slots on the label, sets the localised text and
 * gives every slot two endless tweens. Those tweens read and write the label's per-character scale
 * and offset.
 */
#include "presentation/animate_characters.h"

#include <algorithm>
#include <string>

#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tweener.h"
#include "platform/ui/text_label.h"

namespace tt {

void AnimateCharacters::Start() {
  Invoke(
      "AnimationDelay", [this] { AnimationDelay(); }, kDelay);
}

float AnimateCharacters::RisePhase(int slot, int count) {
  // A single slot would divide by zero below. With 51 slots, slot 25 gives 25 / 50 = 0.5.
  if (count <= 1) return 0;
  return std::clamp(static_cast<float>(slot) / static_cast<float>(count - 1), 0.0f, 1.0f);
}

void AnimateCharacters::AnimationDelay() {
  TextLabel* label = gameObject().GetComponent<TextLabel>();
  if (!label) return;
  // The slot count is taken from a text of 51 spaces, before the real text goes in.
  label->SetText(std::string(kSlots, ' '));
  const int count = label->CharacterCount();
  label->SetText(MenuLocaliser::GetText(term));
  for (int i = 0; i < count; ++i) {
    // The start point is i seconds into one-second loops, so odd slots begin on the way back while
    // even ones begin on the way out.
    tweens()
        .To<float>(
            label->life(), [label, i] { return label->CharScale(i); },
            [label, i](float s) { label->SetCharScale(i, s); }, kPulseScale, kPulseSeconds)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::kEndless, tween::LoopType::PingPong)
        .Goto(static_cast<float>(i));
    // Phases from 0 to 1 second span two half-second loops, one full rise and fall across the
    // label.
    tweens()
        .To<float>(
            label->life(), [label, i] { return label->CharOffsetY(i); },
            [label, i](float y) { label->SetCharOffsetY(i, y); }, kRise, kRiseSeconds)
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(tween::kEndless, tween::LoopType::PingPong)
        .Goto(RisePhase(i, count));
  }
}

}  // namespace tt
