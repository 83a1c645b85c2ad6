/*
 * Each handler raises OnPlaySound with its own fixed sound, so a button picks its sound by the
 * handler it calls.
 */
#include "audio/audio_caller.h"

#include "audio/audio_control.h"

namespace tt {

void AudioCaller::OnMenuButton() {
  AudioControl::OnPlaySound.Raise(Sounds::menuButton);
}

void AudioCaller::OnMenuBack() {
  AudioControl::OnPlaySound.Raise(Sounds::menuBack);
}

void AudioCaller::OnMenuStartGame() {
  AudioControl::OnPlaySound.Raise(Sounds::menuStartGame);
}

}  // namespace tt
