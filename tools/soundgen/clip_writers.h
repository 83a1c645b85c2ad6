#pragma once
// The two clip files: 16-bit PCM WAV for the effects (decoded once, played at once) and OGG Vorbis
// for the music (streamed). Both return the file's bytes, written by the caller in one go.
#include <optional>
#include <string>

#include "render.h"

namespace tt::soundgen {

std::string WavBytes(const Rendered& clip);
// `quality` is Vorbis's -0.1..1 scale. The stream's serial number is fixed, so the same score gives the
// same file.
std::optional<std::string> OggVorbisBytes(const Rendered& clip, float quality, std::string* error);

}  // namespace tt::soundgen
