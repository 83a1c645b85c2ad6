#pragma once
// Plays the music and every sound effect, and applies the sound switch. A sound is played only by
// raising AudioControl.OnPlaySound with its value. One instance lives for the whole run, across scene
// loads: the first one created keeps itself in audioControlInstance, and a copy that arrives with a
// later load of its scene removes itself at creation, before it plays or mutes anything.
#include <vector>

#include "core/events.h"
#include "core/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class AudioControl : public Component {
 public:
  // The instance of the run; empty until the first one is created.
  static inline SceneRef<AudioControl> audioControlInstance;
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { audioControlInstance = SceneRef<AudioControl>(); }

  // One source per Sounds value, at the index equal to the value (music first). Set by the scene.
  std::vector<AudioSource> audioSources;

  AudioControl();

  void Awake() override;
  void Start() override;

  // Every source's mute flag becomes the opposite of the saved sound setting.
  void UpdateAudio();
  void PlaySound(Sounds soundToPlay);
};

}  // namespace tt
