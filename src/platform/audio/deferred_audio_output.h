#pragma once
// An output opened on a thread of its own, so that the first frame never waits for the sound device
// (with no sound card, SDL's ALSA driver spends about 100 ms giving up). Until the real output is there,
// this one keeps what the game asked of it: each source's clip, volume, loop and mute, whether a looping
// source (the music) was started, and whether everything is paused. Once the opener has returned, the
// first call or Refresh (each frame) takes the output over on the main thread: it logs what the opener
// and ALSA said meanwhile, replays the kept settings in source order, pauses if paused, and starts the
// looping sources that were started. An effect played before then is not played late: a click or a hit
// heard a moment after it happened sounds wrong, and the device is usually ready before the first one.
// The trace does not change: sources trace their plays and mutes themselves, whatever the output does.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/engine/log.h"

struct SDL_Thread;

namespace tt {

class DeferredAudioOutput final : public AudioOutput {
 public:
  // Runs on the thread: makes the output (null counts as silence). What it logs is held for the main
  // thread. It must not touch anything the main thread uses meanwhile.
  using Opener = std::function<std::unique_ptr<AudioOutput>()>;

  explicit DeferredAudioOutput(Opener open);
  // Waits for the opener, so that nothing of it outlives the output (nor SDL, which the window ends).
  ~DeferredAudioOutput() override;
  DeferredAudioOutput(const DeferredAudioOutput&) = delete;
  DeferredAudioOutput& operator=(const DeferredAudioOutput&) = delete;

  void Prepare(int index, const AudioClipSettings& settings) override;
  void Play(int index) override;
  void SetMute(int index, bool muted) override;
  void PauseAll() override;
  void ResumeAll() override;

  // Takes the output over if the opener has finished; true from then on. Main thread only.
  bool Refresh();
  // Waits for the opener and takes the output over.
  void WaitUntilOpen();
  // The output taken over, or nullptr before.
  AudioOutput* opened() const { return output_.get(); }

 private:
  struct Kept {
    AudioClipSettings settings;
    bool muted = false;
    bool started = false;  // a looping source that Play reached
  };
  static int Open(void* self);
  void Join();
  void TakeOver();

  // Written by the thread before `finished_`, read by the main thread after it.
  std::unique_ptr<AudioOutput> made_;
  std::vector<HeldLogLine> lines_;
  std::atomic<bool> finished_{false};
  Opener open_;
  // An SDL thread, not a std::thread: SDL frees what it keeps for a thread (its error text) only for
  // its own.
  SDL_Thread* thread_ = nullptr;

  std::unique_ptr<AudioOutput> output_;  // once taken over
  std::map<int, Kept> kept_;
  bool paused_ = false;
};

}  // namespace tt
