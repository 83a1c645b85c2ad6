#pragma once
// The first endless game explains itself: the welcome text shows from the start, then the pointer at the
// end-game button, the unlimited-food text and the arrow fade in one after another, and 12.5 s after the
// start everything has faded out and the explanation is stored as seen. In every other game the
// explanation's objects are hidden, and the tutorial can ask for the pointer (text3 and the arrow) for
// five seconds. While the explanation runs, the end-game button it points at closes it: everything fades
// out at once, the explanation counts as seen, and the game goes on.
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
  static constexpr float kCloseSeconds = 0.4f;  // the fade when the player closes the explanation

  SceneRef<TextLabel> text1, text2, text3;  // text3 and the arrow point at the end-game button
  SceneRef<Image> arrowIcon;
  Color alphaOff = Color::FromBytes(255, 111, 105, 0);
  Color alphaOn = Color::FromBytes(255, 111, 105, 255);

  EndlessModeExplain() {
    ListenWhileActive<&EndlessModeExplain::EndGameExplain>(
        events::EndlessModeExplain::OnDisplayEndGameExplain);
    ListenWhileActive<&EndlessModeExplain::CloseExplanation>(events::EndlessModeExplain::OnCloseExplanation);
  }

  void Start() override;
  void OnDisable() override;

  void PreventEndlessMode();
  Sequence StartExplaination();
  void EndGameExplain();
  void CloseEndGameExplain();
  // The player pressed the end-game button while the explanation runs.
  void CloseExplanation();

 private:
  // Switches off the first active object with the tag; a scene without one is logged, not a failure.
  void DeactivateOne(std::string_view tag);
  // The explanation has run out or been closed: seen, saved, and the button ends games again.
  void MarkSeen();

  bool explaining_ = false;
};

}  // namespace tt
