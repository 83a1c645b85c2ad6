/*
 * Sends a source's plays and mutes to whichever output is installed at the moment of the call.
 * Without a number both stay off the output and out of the trace.
 */
#include "platform/audio/audio_source.h"

#include "platform/trace/trace.h"

namespace tt {

void AudioSource::Attach(int index) {
  index_ = index;
  AudioOutput::Current().Prepare(index_, settings);  // a prepared source starts unmuted
  if (muted_) AudioOutput::Current().SetMute(index_, true);
}

void AudioSource::Play() {
  if (index_ < 0) return;
  if (trace::Enabled()) trace::Line("sound").Str("op", "play").Int("source", index_).Bool("muted", muted_);
  AudioOutput::Current().Play(index_);
}

void AudioSource::SetMute(bool muted) {
  // Stored even before a number is given, so Attach can apply it.
  muted_ = muted;
  if (index_ < 0) return;
  if (trace::Enabled()) trace::Line("sound").Str("op", "mute").Int("source", index_).Bool("muted", muted);
  AudioOutput::Current().SetMute(index_, muted);
}

}  // namespace tt
