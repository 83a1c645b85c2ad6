#include "scenes/audio_objects.h"

#include "audio/audio_button.h"
#include "audio/audio_caller.h"
#include "audio/audio_control.h"
#include "platform/audio/clip_files.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/sound_switch_pictures.h"

namespace tt {

GameObject& AddAudioControl(World& world) {
  GameObject& object = world.CreateObject("Audio Control");
  AudioControl& control = object.AddComponent<AudioControl>();
  namespace f = clip_files;
  // In the order of the Sounds values. The music sits well under the effects, so it stays in the back.
  control.audioSources = {
      AudioSource({f::kMusic, 0.55f, true}),  AudioSource({f::kMenuButton, 0.8f}),
      AudioSource({f::kMenuStartGame, 0.9f}), AudioSource({f::kFoodHit, 0.9f}),
      AudioSource({f::kFoodHitGlass, 0.8f}),  AudioSource({f::kSpawnNew, 0.6f}),
      AudioSource({f::kGameOver, 0.9f}),      AudioSource({f::kMenuBack, 0.8f}),
  };
  return object;
}

void MakeSoundSwitch(GameObject& button) {
  Button* b = button.GetComponent<Button>();
  Image* image = button.GetComponent<Image>();
  if (!b || !image) {
    Log("Sound switch: '" + button.name() + "' is not a button with an image; left as it is");
    return;
  }
  AudioButton& audio = button.AddComponent<AudioButton>();
  audio.buttonImg = *image;
  audio.audioOnSprite = GetSoundSwitchPictures().on;
  audio.audioOffSprite = GetSoundSwitchPictures().off;
  b->Bind<&AudioButton::ToggleButton>(&audio);
}

namespace {
template <auto Op>
void CallOnPress(GameObject& button) {
  Button* b = button.GetComponent<Button>();
  if (!b) {
    Log("Menu sound: '" + button.name() + "' is not a button; it stays silent");
    return;
  }
  AudioCaller* caller = button.GetComponent<AudioCaller>();
  if (!caller) caller = &button.AddComponent<AudioCaller>();
  b->Bind<Op>(caller);
}
}  // namespace

void PlayMenuButtonSound(GameObject& button) {
  CallOnPress<&AudioCaller::OnMenuButton>(button);
}
void PlayMenuBackSound(GameObject& button) {
  CallOnPress<&AudioCaller::OnMenuBack>(button);
}
void PlayStartGameSound(GameObject& button) {
  CallOnPress<&AudioCaller::OnMenuStartGame>(button);
}

}  // namespace tt
