#include "scenes/audio_objects.h"

#include "audio/audio_button.h"
#include "audio/audio_control.h"
#include "platform/audio/clip_files.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/sound_switch_pictures.h"
#include "scenes/ui_buttons.h"
#include "scenes/ui_parts.h"

namespace tt {

namespace {
// The picture covers this much of the button, inside its white face.
constexpr float kPictureShare = 0.7f;
}  // namespace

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

void MakeSoundSwitch(Button& button) {
  GameObject& object = button.gameObject();
  const UIRect* rect = object.GetComponent<UIRect>();
  const Vec2 size = rect ? rect->sizeDelta * kPictureShare : Vec2{48, 48};
  GameObject& picture =
      AddUiObject(button.world(), object.name() + " Picture", object, {{0.5f, 0.5f}, {0, 0}, size});
  Image& image = picture.AddComponent<Image>();
  image.preserveAspect = true;
  AudioButton& audio = object.AddComponent<AudioButton>();
  audio.buttonImg = image;
  audio.audioOnSprite = GetSoundSwitchPictures().on;
  audio.audioOffSprite = GetSoundSwitchPictures().off;
  button.Bind<&AudioButton::ToggleButton>(&audio);
  // After the switch, so that turning sound on is heard at once.
  AddButtonSound(button, Sounds::menuButton);
}

}  // namespace tt
