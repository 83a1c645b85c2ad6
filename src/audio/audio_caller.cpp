/*
 * Turns each menu action into a play event with a fixed sound, keeping no state and playing
 * nothing itself.
 */
#include "audio/audio_caller.h"

#include "core/events.h"

namespace tt {

void AudioCaller::OnMenuButton() {
  events::AudioControl::OnPlaySound.Raise(Sounds::menuButton);
}

void AudioCaller::OnMenuBack() {
  events::AudioControl::OnPlaySound.Raise(Sounds::menuBack);
}

void AudioCaller::OnMenuStartGame() {
  events::AudioControl::OnPlaySound.Raise(Sounds::menuStartGame);
}

}  // namespace tt
