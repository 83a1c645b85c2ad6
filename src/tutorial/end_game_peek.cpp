#include "tutorial/end_game_peek.h"

#include <cmath>

#include "menus/in_game_settings.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_label.h"

namespace tt {

void EndGamePeek::Update() {
  const TextLabel* text = pointerText.get();
  const bool visible =
      text && text->enabled && text->gameObject().activeInHierarchy() && text->color.a > visibleAlpha;
  GameObject* button = endGameButton.get();
  if (!button) return;
  if (visible && !showing_ && !button->activeSelf()) {
    button->SetActive(true);
    shownButton_ = true;
  }
  showing_ = visible;
  // An open or folding fan moves all its items, this one too; the peek waits until it is folded.
  if (InGameSettings::settingsOpen) return;
  if (showing_) {
    SlideTowards(*button, peekX);
    moved_ = true;
    return;
  }
  if (!moved_ && !shownButton_) return;
  SlideTowards(*button, 0);
  if (button->transform().localPosition.x != 0) return;
  moved_ = false;
  if (shownButton_) button->SetActive(false);
  shownButton_ = false;
}

// An exponential approach, the same at any frame rate; the last half unit is a jump onto the target.
void EndGamePeek::SlideTowards(GameObject& button, float x) const {
  float& at = button.transform().localPosition.x;
  const float step = 1 - std::exp(-DeltaTime() / slideSeconds);
  at += (x - at) * step;
  if (std::abs(x - at) < 0.5f) at = x;
}

}  // namespace tt
