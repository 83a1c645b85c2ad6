#include "platform/audio/sound_device.h"

#include "platform/audio/alsa_lines.h"
#include "platform/audio/clip_files.h"
#include "platform/audio/mixer_audio_output.h"
#include "platform/engine/log.h"

namespace tt {

std::unique_ptr<DeferredAudioOutput> OpenSoundDevice(const std::filesystem::path& clipFolder) {
  // On the main thread, before the opener runs: ALSA's lines are logged from here, and SDL's settings
  // are written here only.
  RouteAlsaLinesToLog();
  MixerAudioOutput::NameTheGame();
  return std::make_unique<DeferredAudioOutput>([clipFolder]() -> std::unique_ptr<AudioOutput> {
    std::string why;
    std::unique_ptr<MixerAudioOutput> mixer = MixerAudioOutput::Open(clipFolder, &why);
    if (!mixer) {
      LogWarning("No sound: " + why + "; the game plays silent");
      return nullptr;
    }
    for (const char* clip : clip_files::kEffects)
      mixer->PreloadEffect(clip);
    mixer->PreloadMusic(clip_files::kMusic);
    return mixer;
  });
}

}  // namespace tt
