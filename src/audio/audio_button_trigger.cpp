/*
 * Raises OnPlaySound with this component's sound; playing it is left to the event's listeners.
 */
#include "audio/audio_button_trigger.h"

#include "audio/audio_control.h"

namespace tt {

void AudioButtonTrigger::PlaySound() {
  AudioControl::OnPlaySound.Raise(sound);
}

}  // namespace tt
