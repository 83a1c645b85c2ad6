#pragma once
// Plays the music and every sound effect, and applies the sound switch. A sound is played only by
// raising AudioControl::OnPlaySound with its value.
#include "audio/sounds.h"
#include "platform/engine/component.h"

namespace tt {

class AudioControl : public Component {
 public:
  static inline Event<Sounds> OnPlaySound{"AudioControl.OnPlaySound"};
  static inline Event<> OnAudioButton{"AudioControl.OnAudioButton"};
};

}  // namespace tt
