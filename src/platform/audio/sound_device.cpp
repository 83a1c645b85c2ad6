#include "platform/audio/sound_device.h"

#include "platform/audio/alsa_lines.h"
#include "platform/audio/mixer_audio_output.h"
#include "platform/engine/log.h"

namespace tt {

std::unique_ptr<AudioOutput> OpenSoundDevice(const std::filesystem::path& clipFolder) {
  RouteAlsaLinesToLog();  // before SDL looks for a device, which is when ALSA speaks
  std::string why;
  std::unique_ptr<MixerAudioOutput> mixer = MixerAudioOutput::Open(clipFolder, &why);
  LogHeldAlsaLines();
  if (mixer) return mixer;
  LogWarning("No sound: " + why + "; the game plays silent");
  return std::make_unique<SilentAudioOutput>();
}

}  // namespace tt
