/*
 * Swaps one process-wide output pointer by scope; nested scopes must end in reverse order, since
 * each restores what it found.
 */
#include "platform/audio/audio_output.h"

namespace tt {

AudioOutput& AudioOutput::Current() {
  static SilentAudioOutput silent;
  return installed_ ? *installed_ : silent;
}

ScopedAudioOutput::ScopedAudioOutput(AudioOutput* output) : previous_(AudioOutput::installed_) {
  AudioOutput::installed_ = output;
}

ScopedAudioOutput::~ScopedAudioOutput() {
  AudioOutput::installed_ = previous_;
}

}  // namespace tt
