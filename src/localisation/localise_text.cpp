#include "localisation/localise_text.h"

#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"

namespace tt {

void LocaliseText::UpdateText() {
  TextLabel* label = gameObject().GetComponent<TextLabel>();
  text = label ? SceneRef<TextLabel>(*label) : SceneRef<TextLabel>();
  if (!label) return;  // an object without a label is skipped
  label->SetText(MenuLocaliser::GetText(term));
}

}  // namespace tt
