#pragma once
// The sound device through SDL_mixer: each effect source plays its WAV clip on a mixing channel of its
// own (the channel's number is the source's), so a replay cuts the sound off and starts it again; the
// looping source streams its OGG clip as SDL_mixer's music. A clip that cannot be loaded leaves its
// source silent, with one logged line.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace tt {

class MixerAudioOutput final : public AudioOutput {
 public:
  // The default device, or (for tests) SDL's audio driver of that name. nullptr and a one-line reason
  // when no device opens, and also for SDL's dummy driver, which plays nothing.
  static std::unique_ptr<MixerAudioOutput> Open(const std::filesystem::path& clipFolder, std::string* error,
                                                const char* driver = nullptr, bool acceptDummy = false);
  // The name a sound server shows for the game. Open sets it too; a caller that opens the device on
  // another thread sets it first on the main thread, which owns SDL's settings.
  static void NameTheGame();
  ~MixerAudioOutput() override;
  MixerAudioOutput(const MixerAudioOutput&) = delete;
  MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

  // Loads clips before any source names them (on the thread that opened the device, before the output
  // is used anywhere else); a later Prepare of that clip takes it instead of reading the file. A clip
  // that does not load here is left to Prepare, which says why.
  void PreloadEffect(const std::string& clip);
  void PreloadMusic(const std::string& clip);

  void Prepare(int index, const AudioClipSettings& settings) override;
  void Play(int index) override;
  void SetMute(int index, bool muted) override;
  void PauseAll() override;
  void ResumeAll() override;

  // For tests: what is sounding now (the voices of effects plus the music), the loudness a source plays
  // at (0 when muted, up to 128), whether its voice is held, where the music stands, and a clip's length.
  int VoicesSounding() const;
  int VolumeOf(int index) const;
  bool IsHeld(int index) const;
  double MusicSeconds() const;
  double ClipSeconds(int index) const;

 private:
  struct Source;
  explicit MixerAudioOutput(std::filesystem::path clipFolder);
  Source* At(int index) const;
  void ApplyVolume(int index);
  bool TakePreloaded(Source& into, const AudioClipSettings& settings);

  std::filesystem::path clipFolder_;
  std::vector<std::unique_ptr<Source>> sources_;
  // Clips loaded ahead, by PreloadKey, until a source takes them.
  std::map<std::string, std::unique_ptr<Source>> preloaded_;
  int musicIndex_ = -1;  // the source that owns the music stream
  bool paused_ = false;
};

}  // namespace tt
