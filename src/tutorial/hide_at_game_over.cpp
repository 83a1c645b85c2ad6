#include "tutorial/hide_at_game_over.h"

#include "core/events.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace tt {

HideAtGameOver::HideAtGameOver() {
  ListenWhileActive<&HideAtGameOver::Hide>(events::GameOverScreen::OnGameOver);
}

void HideAtGameOver::Hide() {
  HideAll(gameObject());
}

// Inactive children too: a hint that its animation or its pin would show later stays hidden.
void HideAtGameOver::HideAll(GameObject& object) {
  if (Image* image = object.GetComponent<Image>()) image->enabled = false;
  if (TextLabel* label = object.GetComponent<TextLabel>()) label->enabled = false;
  for (GameObject* child : object.children())
    HideAll(*child);
}

}  // namespace tt
