// The audio controller, the sound switch and the sound buttons, against an output that records what
// they ask of the sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_button.h"
#include "audio/audio_button_trigger.h"
#include "audio/audio_caller.h"
#include "audio/audio_control.h"
#include "core/events.h"
#include "core/static_data.h"
#include "platform/engine/world.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/audio_objects.h"
#include "scenes/sound_switch_pictures.h"
#include "scenes/ui_buttons.h"
#include "support/progress.h"
#include "support/recording_audio_output.h"
#include "support/shared_state.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

std::vector<std::string> MuteAll(bool muted) {
  std::vector<std::string> out;
  for (int i = 0; i < 8; ++i)
    out.push_back("mute " + std::to_string(i) + (muted ? " on" : " off"));
  return out;
}

class Audio : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }

  // A scene with the audio controller and a sound switch.
  void BuildSwitchScene() {
    world.Build([this](World& w) {
      AddAudioControl(w);
      soundSwitch = &w.CreateObject("Sound Switch").AddComponent<Button>();
      MakeSoundSwitch(*soundSwitch);
      image = soundSwitch->gameObject().GetComponent<AudioButton>()->buttonImg.get();
    });
  }
  std::string ShownPicture() const {
    if (image->sprite == GetSoundSwitchPictures().on) return "on";
    if (image->sprite == GetSoundSwitchPictures().off) return "off";
    return "neither";
  }
  int SavedSetting() const { return store.GetInt(StaticData::Key("audioOn"), -1); }

  MemoryPreferenceStore store;
  ScopedPlatformContext context{&store, nullptr};
  testing::RecordingAudioOutput output;
  ScopedAudioOutput installed{&output};
  testing::TraceCapture trace;
  World world;
  Image* image = nullptr;
  Button* soundSwitch = nullptr;
};

TEST_F(Audio, AFirstRunStartsTheMusicMutedWithTheOffPictureAndOnePressTurnsSoundOnLoggedAndSaved) {
  BuildSwitchScene();
  world.RunFrame(1.0 / 60);
  // Every source is muted before the music starts, so not a note is heard on a first run.
  std::vector<std::string> start = MuteAll(true);
  start.push_back("play 0");
  std::vector<std::string> asked = output.calls;
  asked.erase(std::remove_if(asked.begin(), asked.end(),
                             [](const std::string& c) { return c.rfind("prepare", 0) == 0; }),
              asked.end());
  EXPECT_EQ(asked, start);
  EXPECT_EQ(output.Only("prepare 0"), std::vector<std::string>{"prepare 0 music.ogg looping"});
  EXPECT_EQ(ShownPicture(), "off");

  output.calls.clear();
  soundSwitch->Click();
  EXPECT_TRUE(StaticData::AudioOn());
  EXPECT_EQ(trace.Logs(), std::vector<std::string>{"Musc is : Unmuted"});
  EXPECT_EQ(ShownPicture(), "on");
  EXPECT_EQ(SavedSetting(), 1);
  EXPECT_EQ(store.FlushCount(), 1);
  // The music goes on from where it is: it is unmuted, not started again. Then the switch's click, the
  // first sound heard.
  std::vector<std::string> unmuted = MuteAll(false);
  unmuted.push_back("play 1");
  EXPECT_EQ(output.calls, unmuted);
}

TEST_F(Audio, ASavedSettingOfSoundOnIsAppliedBeforeTheMusicStarts) {
  testing::SetProgress({.audioOn = true});  // as loaded from the progress before the first scene
  BuildSwitchScene();
  world.RunFrame(1.0 / 60);
  std::vector<std::string> start = MuteAll(false);
  start.push_back("play 0");
  std::vector<std::string> asked;
  for (const std::string& c : output.calls)
    if (c.rfind("prepare", 0) != 0) asked.push_back(c);
  EXPECT_EQ(asked, start);
  EXPECT_EQ(ShownPicture(), "on");
}

TEST_F(Audio, TwoPressesPutTheSettingBackWithTwoSavesAndTwoLogLines) {
  for (bool startsOn : {false, true}) {
    SCOPED_TRACE(startsOn ? "sound on at the start" : "sound off at the start");
    testing::SetProgress({.audioOn = startsOn});
    World scene;
    Image* img = nullptr;
    Button* button = nullptr;
    scene.Build([&](World& w) {
      AddAudioControl(w);
      button = &w.CreateObject("Sound Switch").AddComponent<Button>();
      MakeSoundSwitch(*button);
      img = button->gameObject().GetComponent<AudioButton>()->buttonImg.get();
    });
    scene.RunFrame(1.0 / 60);
    const int flushesBefore = store.FlushCount();
    trace.Clear();
    output.calls.clear();
    button->Click();
    button->Click();
    EXPECT_EQ(StaticData::AudioOn(), startsOn);
    EXPECT_EQ(store.FlushCount() - flushesBefore, 2);
    EXPECT_EQ(SavedSetting(), startsOn ? 1 : 0);
    const std::vector<std::string> lines =
        startsOn ? std::vector<std::string>{"Musc is : Muted", "Musc is : Unmuted"}
                 : std::vector<std::string>{"Musc is : Unmuted", "Musc is : Muted"};
    EXPECT_EQ(trace.Logs(), lines);
    // Each press applies the setting to all eight sources, then clicks.
    std::vector<std::string> mutes = MuteAll(startsOn);
    mutes.push_back("play 1");
    const std::vector<std::string> back = MuteAll(!startsOn);
    mutes.insert(mutes.end(), back.begin(), back.end());
    mutes.push_back("play 1");
    EXPECT_EQ(output.calls, mutes);
    EXPECT_EQ(img->sprite, startsOn ? GetSoundSwitchPictures().on : GetSoundSwitchPictures().off);
  }
}

TEST_F(Audio, ARepeatedHitPlaysItsOwnSourceAgainAndEveryPlayIsTraced) {
  BuildSwitchScene();
  world.RunFrame(1.0 / 60);
  output.calls.clear();
  trace.Clear();
  events::AudioControl::OnPlaySound.Raise(Sounds::foodHit);
  events::AudioControl::OnPlaySound.Raise(Sounds::foodHit);
  events::AudioControl::OnPlaySound.Raise(Sounds::spawnNew);
  EXPECT_EQ(output.calls, (std::vector<std::string>{"play 3", "play 3", "play 5"}));
  std::vector<int> traced;
  for (const auto& l : trace.Lines("sound")) {
    EXPECT_EQ(l["op"], "play");
    EXPECT_EQ(l["muted"], true);  // a first run: played, and not heard
    traced.push_back(l["source"]);
  }
  EXPECT_EQ(traced, (std::vector<int>{3, 3, 5}));
}

TEST_F(Audio, TheButtonsPlayTheirSoundsThroughTheSoundComponents) {
  struct Case {
    Sounds sound;
    const char* played;
    bool caller;  // the menu sounds go through AudioCaller, the others through a trigger
  };
  const Case cases[] = {
      {Sounds::menuButton, "play 1", true}, {Sounds::menuStartGame, "play 2", true},
      {Sounds::menuBack, "play 7", true},   {Sounds::foodHitGlass, "play 4", false},
      {Sounds::gameOver, "play 6", false},
  };
  BuildSwitchScene();
  world.RunFrame(1.0 / 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.played);
    Button& b = world.CreateObject("A Button").AddComponent<Button>();
    AddButtonSound(b, c.sound);
    EXPECT_EQ(b.gameObject().GetComponent<AudioCaller>() != nullptr, c.caller);
    EXPECT_EQ(b.gameObject().GetComponent<AudioButtonTrigger>() != nullptr, !c.caller);
    output.calls.clear();
    b.Click();
    EXPECT_EQ(output.calls, std::vector<std::string>{c.played});
  }
}

TEST_F(Audio, AReturnToTheMenuKeepsTheFirstControllerAndItsMusicAndTheMenusCopyRemovesItself) {
  world.scenes().Register(0, "menu", [](World& w) { AddAudioControl(w); });
  world.scenes().Register(1, "game", [](World& w) { w.CreateObject("Platform"); });
  world.LoadSceneNow(0);
  world.RunFrame(1.0 / 60);
  AudioControl* first = AudioControl::audioControlInstance.get();
  ASSERT_NE(first, nullptr);
  for (int scene : {1, 0, 1, 0}) {
    world.LoadScene(scene);
    world.RunFrame(1.0 / 60);
    world.RunFrame(1.0 / 60);
  }
  EXPECT_EQ(AudioControl::audioControlInstance.get(), first);
  // The menu scene holds nothing but its controller, so the kept one is all there is.
  EXPECT_EQ(world.ObjectCount(), 1u);
  // The music was started once, and the copies never muted or prepared anything.
  EXPECT_EQ(output.Only("play 0").size(), 1u);
  EXPECT_EQ(output.Only("mute").size(), 8u);
  EXPECT_EQ(output.Only("prepare").size(), 8u);
  // One controller answers a raise.
  output.calls.clear();
  events::AudioControl::OnPlaySound.Raise(Sounds::menuBack);
  EXPECT_EQ(output.calls, std::vector<std::string>{"play 7"});
}

}  // namespace
}  // namespace tt
