#pragma once
// The first endless game explains itself: the welcome text shows from the start, then the pointer at the
// end-game button, the unlimited-food text and the arrow fade in one after another, and 12.5 s after the
// start everything has faded out and the explanation is stored as seen. In every other game the
// explanation's objects are hidden, and the tutorial can ask for the pointer (text3 and the arrow) for
// five seconds.
#include <string_view>

#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class Image;
class TextLabel;

class EndlessModeExplain : public Component {
 public:
  static constexpr double kPointerSeconds = 5;

  SceneRef<TextLabel> text1, text2, text3;  // text3 and the arrow point at the end-game button
  SceneRef<Image> arrowIcon;
  Color alphaOff = Color::FromBytes(255, 111, 105, 0);
  Color alphaOn = Color::FromBytes(255, 111, 105, 255);

  EndlessModeExplain() {
    ListenWhileActive<&EndlessModeExplain::EndGameExplain>(
        events::EndlessModeExplain::OnDisplayEndGameExplain);
  }

  void Start() override;

  void PreventEndlessMode();
  Sequence StartExplaination();
  void EndGameExplain();
  void CloseEndGameExplain();

 private:
  // Switches off the first active object with the tag; a scene without one is logged, not a failure.
  void DeactivateOne(std::string_view tag);
};

}  // namespace tt
