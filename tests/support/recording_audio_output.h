#pragma once
// An audio output that plays nothing and writes down every call, for tests of what the game asks of
// its sources: "prepare 3 food_hit.wav", "play 3", "mute 3 on", "pause", "resume".
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace tt::testing {

class RecordingAudioOutput final : public AudioOutput {
 public:
  void Prepare(int index, const AudioClipSettings& s) override {
    calls.push_back("prepare " + std::to_string(index) + " " + s.clip + (s.loop ? " looping" : ""));
  }
  void Play(int index) override { calls.push_back("play " + std::to_string(index)); }
  void SetMute(int index, bool muted) override {
    calls.push_back("mute " + std::to_string(index) + (muted ? " on" : " off"));
  }
  void PauseAll() override { calls.push_back("pause"); }
  void ResumeAll() override { calls.push_back("resume"); }

  // The calls that start with `prefix`, e.g. "play" or "mute 0".
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }

  std::vector<std::string> calls;
};

}  // namespace tt::testing
