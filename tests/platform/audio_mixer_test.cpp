// The SDL_mixer output on SDL's dummy driver (which mixes in real time and plays nothing), the clips
// the build renders, and the silent fallback when there is no device.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/audio/clip_files.h"
#include "platform/audio/mixer_audio_output.h"
#include "platform/audio/sound_device.h"
#include "support/temp_folder.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

struct Clip {
  int index;
  const char* file;
  bool loop;
};
constexpr Clip kClips[] = {
    {0, clip_files::kMusic, true},          {1, clip_files::kMenuButton, false},
    {2, clip_files::kMenuStartGame, false}, {3, clip_files::kFoodHit, false},
    {4, clip_files::kFoodHitGlass, false},  {5, clip_files::kSpawnNew, false},
    {6, clip_files::kGameOver, false},      {7, clip_files::kMenuBack, false},
};

std::unique_ptr<MixerAudioOutput> OpenDummy() {
  std::string why;
  auto out = MixerAudioOutput::Open(ClipFolder(), &why, "dummy", /*acceptDummy=*/true);
  EXPECT_TRUE(out) << why;
  // SDL_mixer marks a paused channel with SDL's tick count, and a mark of 0 reads as "not paused": a
  // test that pauses in the first millisecond after SDL starts (a fast build running it alone) would
  // see nothing held. A game never pauses that early.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return out;
}

TEST(SoundClips, EveryClipIsBuiltTheMusicLastsHalfAMinuteToAMinuteAndTheEffectsAreShort) {
  auto out = OpenDummy();
  ASSERT_TRUE(out);
  testing::TraceCapture trace;
  for (const Clip& c : kClips) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(std::filesystem::exists(ClipFolder() / c.file));
    out->Prepare(c.index, {c.file, 1, c.loop});
    const double seconds = out->ClipSeconds(c.index);
    if (c.loop) {
      EXPECT_GE(seconds, 30);
      EXPECT_LE(seconds, 60);
    } else {
      // A hit or a button press must not smear into the next one.
      EXPECT_GT(seconds, 0.1);
      EXPECT_LT(seconds, 3.0);
    }
  }
  EXPECT_TRUE(trace.Logs().empty()) << "a clip failed to load";
  EXPECT_EQ(MusicClipPath(), ClipFolder() / "music.ogg");
}

TEST(MixerOutput, EachSourceHasOneVoiceSoAReplayStartsItAgainInsteadOfLayeringIt) {
  auto out = OpenDummy();
  ASSERT_TRUE(out);
  for (const Clip& c : kClips)
    out->Prepare(c.index, {c.file, 1, c.loop});
  EXPECT_EQ(out->VoicesSounding(), 0);
  out->Play(3);
  out->Play(3);
  out->Play(3);
  EXPECT_EQ(out->VoicesSounding(), 1);
  out->Play(6);
  out->Play(0);
  EXPECT_EQ(out->VoicesSounding(), 3);
}

TEST(MixerOutput, AMutedSourceGoesOnPlayingUnheardAndComesBackAtItsOwnVolume) {
  auto out = OpenDummy();
  ASSERT_TRUE(out);
  out->Prepare(0, {clip_files::kMusic, 0.5f, true});
  out->Prepare(3, {clip_files::kFoodHit, 1, false});
  EXPECT_EQ(out->VolumeOf(0), 64);
  EXPECT_EQ(out->VolumeOf(3), 128);
  out->SetMute(0, true);
  out->SetMute(3, true);
  out->Play(0);
  out->Play(3);
  EXPECT_EQ(out->VoicesSounding(), 2);
  EXPECT_EQ(out->VolumeOf(0), 0);
  EXPECT_EQ(out->VolumeOf(3), 0);
  out->SetMute(0, false);
  out->SetMute(3, false);
  EXPECT_EQ(out->VolumeOf(0), 64);
  EXPECT_EQ(out->VolumeOf(3), 128);
}

TEST(MixerOutput, PausingHoldsEveryVoiceWhereItIsAndResumingLetsThemGoOn) {
  auto out = OpenDummy();
  ASSERT_TRUE(out);
  out->Prepare(0, {clip_files::kMusic, 1, true});
  out->Prepare(6, {clip_files::kGameOver, 1, false});
  out->Prepare(3, {clip_files::kFoodHit, 1, false});
  out->Play(0);
  out->Play(6);
  out->PauseAll();
  EXPECT_TRUE(out->IsHeld(0));
  EXPECT_TRUE(out->IsHeld(6));
  const double at = out->MusicSeconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  EXPECT_NEAR(out->MusicSeconds(), at, 0.03);
  // A sound raised while in the background is held too, not heard on its own.
  out->Play(3);
  EXPECT_TRUE(out->IsHeld(3));
  out->ResumeAll();
  for (int i : {0, 3, 6})
    EXPECT_FALSE(out->IsHeld(i)) << i;
  EXPECT_EQ(out->VoicesSounding(), 3);
}

TEST(MixerOutput, AMissingClipLeavesItsSourceSilentWithOneLine) {
  auto out = OpenDummy();
  ASSERT_TRUE(out);
  testing::TraceCapture trace;
  // Loading it ahead fails quietly: the source that names it says why.
  out->PreloadEffect("no_such_clip.wav");
  EXPECT_TRUE(trace.Logs().empty());
  out->Prepare(3, {"no_such_clip.wav", 1, false});
  out->Play(3);
  out->SetMute(3, true);
  ASSERT_EQ(trace.Logs().size(), 1u);
  EXPECT_NE(trace.Logs()[0].find("no_such_clip.wav"), std::string::npos);
  EXPECT_EQ(out->VoicesSounding(), 0);
}

TEST(MixerOutput, APreloadedClipIsTakenByTheFirstSourceThatNamesItWithoutReadingTheFileAgain) {
  // The clips are copied, loaded ahead, then removed: only what was loaded ahead can still sound.
  testing::TempFolder clips;
  for (const char* clip : {clip_files::kMusic, clip_files::kFoodHit})
    std::filesystem::copy_file(ClipFolder() / clip, clips / clip);
  std::string why;
  auto out = MixerAudioOutput::Open(clips.path(), &why, "dummy", /*acceptDummy=*/true);
  ASSERT_TRUE(out) << why;
  testing::TraceCapture trace;
  out->PreloadMusic(clip_files::kMusic);
  out->PreloadEffect(clip_files::kFoodHit);
  std::filesystem::remove(clips / clip_files::kMusic);
  std::filesystem::remove(clips / clip_files::kFoodHit);

  out->Prepare(0, {clip_files::kMusic, 1, true});
  out->Prepare(3, {clip_files::kFoodHit, 1, false});
  EXPECT_TRUE(trace.Logs().empty());
  EXPECT_GT(out->ClipSeconds(0), 30);
  EXPECT_GT(out->ClipSeconds(3), 0.1);
  out->Play(0);
  out->Play(3);
  EXPECT_EQ(out->VoicesSounding(), 2);

  // A second source of the same clip reads the file, which is gone now.
  out->Prepare(4, {clip_files::kFoodHit, 1, false});
  ASSERT_EQ(trace.Logs().size(), 1u);
  EXPECT_NE(trace.Logs()[0].find(clip_files::kFoodHit), std::string::npos);
}

TEST(SoundDevice, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
  struct Case {
    const char* driver;
    const char* reason;
  };
  const Case cases[] = {
      {"dummy", "dummy audio driver"},
      {"no-such-driver", "no audio driver starts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    std::string why;
    EXPECT_EQ(MixerAudioOutput::Open(ClipFolder(), &why, c.driver), nullptr);
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;

    // The app's way in: the driver comes from the environment, as on a server.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    testing::TraceCapture trace;
    std::unique_ptr<DeferredAudioOutput> device = OpenSoundDevice(ClipFolder());
    ASSERT_NE(device, nullptr);
    device->Prepare(0, {clip_files::kMusic, 1, true});
    device->Play(0);
    device->WaitUntilOpen();  // the device opens on a thread of its own, which reads the environment
    if (before)
      setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(dynamic_cast<SilentAudioOutput*>(device->opened()), nullptr);
    ASSERT_EQ(trace.Logs().size(), 1u);
    EXPECT_EQ(trace.Logs()[0].rfind("No sound: ", 0), 0u) << trace.Logs()[0];
  }
}

}  // namespace
}  // namespace tt
