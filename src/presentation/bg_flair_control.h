#pragma once
// Recolours the menu's background images whenever the menu changes panel, and fades them out when a
// game is about to load.
#include <string>
#include <vector>

#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/image.h"

namespace tt {

class BGFlairControl : public Component {
 public:
  static constexpr float kFadeSeconds = 0.75f;

  BGFlairControl() {
    ListenWhileActive<&BGFlairControl::ChangeFlairColor>(events::BGFlairControl::OnChangeFlairColor);
  }

  // Set by the scene: one colour per panel and the images to recolour.
  Color main;
  Color settings;
  Color credits;
  Color play;
  std::vector<SceneRef<Image>> bgs;

  Color newColor;  // the colour chosen last

  void Start() override { ChangeFlairColor("main"); }
  void ChangeFlairColor(std::string toMenu);
};

}  // namespace tt
