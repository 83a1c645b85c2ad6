/*
 * Raises the play event with the component's sound; listeners do the playing.
 */
#include "audio/audio_button_trigger.h"

#include "core/events.h"

namespace tt {

void AudioButtonTrigger::PlaySound() {
  events::AudioControl::OnPlaySound.Raise(sound);
}

}  // namespace tt
