#pragma once
// The sound switch: flips and stores the sound setting, shows whether sound is on, and tells the audio
// controller to apply it.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/render/sprite.h"

namespace tt {

class Image;

class AudioButton : public Component {
 public:
  SceneRef<Image> buttonImg;
  Sprite audioOnSprite;
  Sprite audioOffSprite;

  void Start() override;
  // The button's action.
  void ToggleButton();

 private:
  void ShowSetting();
};

}  // namespace tt
