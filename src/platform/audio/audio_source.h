#pragma once
// One audio source of a scene: a clip with its playing settings (set by the scene), played from its
// start and muted through the installed AudioOutput. Its owner gives it its number once (Attach);
// every play and mute is traced as a "sound" line with that number.
#include <utility>

#include "platform/audio/audio_output.h"

namespace tt {

class AudioSource {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipSettings s) : settings(std::move(s)) {}

  AudioClipSettings settings;

  // Takes number `index` on the output and loads the clip there.
  void Attach(int index);
  // From the start; a source still playing starts again.
  void Play();
  void SetMute(bool muted);
  bool mute() const { return muted_; }
  int index() const { return index_; }

 private:
  int index_ = -1;  // not attached: plays nothing
  bool muted_ = false;
};

}  // namespace tt
