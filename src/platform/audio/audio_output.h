#pragma once
// Where audio sources play: the sound device of a window run (SDL_mixer), or silence (headless runs,
// a machine without a device). Sources are numbered; each number has one clip and one voice, so playing
// a number that is still sounding starts it again from the beginning. A muted source goes on playing
// unheard. One output is installed for the process; until then (and in headless runs) a silent one
// stands in.
#include <string>

namespace tt {

struct AudioClipSettings {
  std::string clip;   // a file in the clip folder, e.g. "food_hit.wav"; empty: the source is silent
  float volume = 1;   // 0..1
  bool loop = false;  // plays on from its start when it ends (the music)
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Gives source `index` its clip and settings (loading the clip), unmuted; a later call replaces them.
  virtual void Prepare(int index, const AudioClipSettings& settings) = 0;
  virtual void Play(int index) = 0;
  virtual void SetMute(int index, bool muted) = 0;
  // Everything stops where it is and goes on from there (the app leaving and coming back to the screen).
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;

  // The installed output, or the silent stand-in.
  static AudioOutput& Current();

 private:
  friend class ScopedAudioOutput;
  static inline AudioOutput* installed_ = nullptr;
};

// Plays nothing: headless runs and machines without a sound device.
class SilentAudioOutput final : public AudioOutput {
 public:
  void Prepare(int, const AudioClipSettings&) override {}
  void Play(int) override {}
  void SetMute(int, bool) override {}
  void PauseAll() override {}
  void ResumeAll() override {}
};

// Installs an output (not owned) for its own lifetime, then puts back what was there before.
class ScopedAudioOutput {
 public:
  explicit ScopedAudioOutput(AudioOutput* output);
  ~ScopedAudioOutput();
  ScopedAudioOutput(const ScopedAudioOutput&) = delete;
  ScopedAudioOutput& operator=(const ScopedAudioOutput&) = delete;

 private:
  AudioOutput* previous_;
};

}  // namespace tt
