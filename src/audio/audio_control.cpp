/*
 * Listens for the play and switch events while active, and acts on its list of sources.
 */
#include "audio/audio_control.h"

#include "core/events.h"
#include "core/static_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace tt {

AudioControl::AudioControl() {
  ListenWhileActive<&AudioControl::UpdateAudio>(events::AudioControl::OnAudioButton);
  ListenWhileActive<&AudioControl::PlaySound>(events::AudioControl::OnPlaySound);
}

void AudioControl::Awake() {
  world().DontDestroyOnLoad(gameObject());
  if (audioControlInstance) {
    Destroy(gameObject());
    // Leaves before attaching, so a duplicate's sources stay unattached and the first instance
    // stays registered.
    return;
  }
  audioControlInstance = *this;
  for (std::size_t i = 0; i < audioSources.size(); ++i)
    audioSources[i].Attach(static_cast<int>(i));
}

void AudioControl::Start() {
  // Mutes before the music starts, so a run with sound off begins silent.
  UpdateAudio();
  PlaySound(Sounds::music);
}

void AudioControl::UpdateAudio() {
  for (AudioSource& source : audioSources)
    source.SetMute(!StaticData::AudioOn());
}

void AudioControl::PlaySound(Sounds soundToPlay) {
  const auto index = static_cast<std::size_t>(soundToPlay);
  // A value with no source is ignored.
  if (index < audioSources.size()) audioSources[index].Play();
}

}  // namespace tt
