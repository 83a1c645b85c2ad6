#pragma once
// While the pointer at the end-game button shows (its text is visible), the settings fan stands open
// with the end-game button among its items, so the pointer points at something; when the pointer has
// faded, the fan folds again and the button goes back to how the game had it. A fan the player folded
// meanwhile stays folded.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class Button;
class GameObject;
class TextLabel;

class FanWhilePointing : public Component {
 public:
  SceneRef<TextLabel> pointerText;
  SceneRef<Button> fanToggle;
  SceneRef<GameObject> endGameButton;
  float visibleAlpha = 0.05f;  // the text counts as shown above this

  void Update() override;

 private:
  void Show();
  void Hide();

  bool showing_ = false;
  bool openedFan_ = false;
  bool shownButton_ = false;
};

}  // namespace tt
