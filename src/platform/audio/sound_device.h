#pragma once
// The sound of a window run: the device through SDL_mixer when one opens, else silence and one logged
// line saying why (a server without sound, SDL's dummy driver, a device that will not open). The device
// opens, and the game's clips load, on a thread of their own while the window's first frames are made
// (see DeferredAudioOutput for what happens to sounds asked for meanwhile).
#include <filesystem>
#include <memory>

#include "platform/audio/deferred_audio_output.h"

namespace tt {

// Main thread; SDL's video must have started already (the thread starts SDL's audio, and SDL's own
// start-up must not run on two threads at once).
std::unique_ptr<DeferredAudioOutput> OpenSoundDevice(const std::filesystem::path& clipFolder);

}  // namespace tt
