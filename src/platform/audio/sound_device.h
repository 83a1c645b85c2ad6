#pragma once
// The sound of a window run: the device through SDL_mixer when one opens, else silence and one logged
// line saying why (a server without sound, SDL's dummy driver, a device that will not open).
#include <filesystem>
#include <memory>

#include "platform/audio/audio_output.h"

namespace tt {

std::unique_ptr<AudioOutput> OpenSoundDevice(const std::filesystem::path& clipFolder);

}  // namespace tt
