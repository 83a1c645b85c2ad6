// The sound device opened on a thread of its own: what the game asks before it is ready reaches it
// once it is, as the game left it; nothing is taken over early; what the opener logs reaches the log on
// the main thread; and an output dropped before its device is ready waits for it.
#include "platform/audio/deferred_audio_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/log.h"
#include "support/recording_audio_output.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

using testing::RecordingAudioOutput;

// An opener that makes a RecordingAudioOutput once the test lets it.
struct HeldOpener {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();

  DeferredAudioOutput::Opener Opener() {
    return [wait = released]() -> std::unique_ptr<AudioOutput> {
      wait.wait();
      return std::make_unique<RecordingAudioOutput>();
    };
  }
};

const std::vector<std::string>& CallsOf(const DeferredAudioOutput& out) {
  return static_cast<const RecordingAudioOutput*>(out.opened())->calls;
}

const AudioClipSettings kMusic{"music.ogg", 0.55f, true};
const AudioClipSettings kHit{"food_hit.wav", 1, false};

TEST(DeferredAudioOutput, WhatTheGameAskedBeforeTheDeviceWasReadyReachesItAsTheGameLeftIt) {
  struct Case {
    const char* name;
    std::function<void(AudioOutput&)> before;  // asked while the device opens
    std::vector<std::string> replayed;
  };
  const Case cases[] = {
      {"the music started, an effect muted, then paused",
       [](AudioOutput& o) {
         o.Prepare(0, kMusic);
         o.Prepare(3, kHit);
         o.SetMute(3, true);
         o.Play(0);
         o.PauseAll();
       },
       {"prepare 0 music.ogg looping", "prepare 3 food_hit.wav", "mute 3 on", "pause", "play 0"}},
      {"an effect played early is not played late",
       [](AudioOutput& o) {
         o.Prepare(3, kHit);
         o.Play(3);
       },
       {"prepare 3 food_hit.wav"}},
      {"muted and unmuted again, paused and resumed again",
       [](AudioOutput& o) {
         o.Prepare(0, kMusic);
         o.SetMute(0, true);
         o.PauseAll();
         o.SetMute(0, false);
         o.ResumeAll();
       },
       {"prepare 0 music.ogg looping"}},
      {"a source prepared again keeps only its last clip, unmuted and not started",
       [](AudioOutput& o) {
         o.Prepare(0, kMusic);
         o.SetMute(0, true);
         o.Play(0);
         o.Prepare(0, kHit);
       },
       {"prepare 0 food_hit.wav"}},
      {"sources replay in their order, whatever the order they were prepared in",
       [](AudioOutput& o) {
         o.Prepare(5, kHit);
         o.Prepare(0, kMusic);
         o.Play(0);
       },
       {"prepare 0 music.ogg looping", "prepare 5 food_hit.wav", "play 0"}},
      {"a source never prepared has nothing to mute or play",
       [](AudioOutput& o) {
         o.SetMute(2, true);
         o.Play(2);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeldOpener opener;
    DeferredAudioOutput out(opener.Opener());
    c.before(out);
    EXPECT_FALSE(out.Refresh());
    opener.release.set_value();
    out.WaitUntilOpen();
    EXPECT_EQ(CallsOf(out), c.replayed);

    // From then on every call goes straight through.
    out.Play(3);
    EXPECT_EQ(CallsOf(out).back(), "play 3");
  }
}

TEST(DeferredAudioOutput, TheOutputIsTakenOverAtTheFirstRefreshOrCallAfterTheOpenerReturned) {
  HeldOpener opener;
  DeferredAudioOutput out(opener.Opener());
  out.Prepare(0, kMusic);
  out.Play(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(out.Refresh()) << "taken over while the opener still runs";
  EXPECT_EQ(out.opened(), nullptr);

  opener.release.set_value();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!out.Refresh() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_NE(out.opened(), nullptr);
  EXPECT_EQ(CallsOf(out), (std::vector<std::string>{"prepare 0 music.ogg looping", "play 0"}));
}

TEST(DeferredAudioOutput, WhatTheOpenerLogsIsLoggedOnTheMainThreadWhenTheOutputIsTakenOver) {
  testing::TraceCapture trace;
  std::thread::id loggedOn;
  DeferredAudioOutput out([&]() -> std::unique_ptr<AudioOutput> {
    loggedOn = std::this_thread::get_id();
    LogWarning("No sound: nothing here; the game plays silent");
    return nullptr;
  });
  // Give the thread time to log: nothing may reach the trace from there.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(trace.Logs().empty());
  out.WaitUntilOpen();
  EXPECT_NE(loggedOn, std::this_thread::get_id());
  ASSERT_EQ(trace.Logs().size(), 1u);
  EXPECT_EQ(trace.Logs()[0], "No sound: nothing here; the game plays silent");
  // No output at all is silence, not a crash.
  ASSERT_NE(dynamic_cast<SilentAudioOutput*>(out.opened()), nullptr);
  out.Prepare(0, kMusic);
  out.Play(0);
}

TEST(DeferredAudioOutput, AnOutputDroppedBeforeItsDeviceIsReadyWaitsForItAndStillSaysWhatHappened) {
  testing::TraceCapture trace;
  bool opened = false;
  {
    DeferredAudioOutput out([&]() -> std::unique_ptr<AudioOutput> {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      LogWarning("No sound: slow and absent");
      opened = true;
      return nullptr;
    });
    out.Prepare(0, kMusic);
  }
  EXPECT_TRUE(opened);
  ASSERT_EQ(trace.Logs().size(), 1u);
  EXPECT_EQ(trace.Logs()[0], "No sound: slow and absent");
}

}  // namespace
}  // namespace tt
