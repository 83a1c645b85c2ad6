#pragma once
// The two pictures of the sound switch, drawn once per run: a loudspeaker with sound waves (sound on)
// and the same loudspeaker crossed out (sound off), in the HUD's ink colour on a transparent ground.
#include "platform/render/sprite.h"

namespace tt {

struct SoundSwitchPictures {
  Sprite on;
  Sprite off;
};

const SoundSwitchPictures& GetSoundSwitchPictures();

}  // namespace tt
