#pragma once
// While the pointer at the end-game button shows (its text is visible), the end-game button slides out of
// the folded settings fan to the fan's first place, beside the toggle, so the arrow points at something
// the player sees and can press, and swipes still throw (the fan itself stays folded). When the pointer
// has faded it slides back under the toggle and goes back to how the game had it (hidden outside endless
// games). While the player has the fan open or folding, the fan moves its items and this leaves them be.
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"

namespace tt {

class GameObject;
class TextLabel;

class EndGamePeek : public Component {
 public:
  SceneRef<TextLabel> pointerText;
  SceneRef<GameObject> endGameButton;  // an item of the fan, resting at local x = 0 under the toggle
  float peekX = -85;                   // the fan's first place
  float visibleAlpha = 0.05f;          // the text counts as shown above this
  float slideSeconds = 0.08f;          // the time constant of the slide out and back

  void Update() override;

  bool Peeking() const { return showing_; }

 private:
  void SlideTowards(GameObject& button, float x) const;

  bool showing_ = false;
  bool moved_ = false;        // the button is away from its resting place because of the peek
  bool shownButton_ = false;  // the game had the button hidden; the peek showed it
};

}  // namespace tt
