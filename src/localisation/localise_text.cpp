#include "localisation/localise_text.h"

#include "platform/engine/game_object.h"

namespace tt {

void LocaliseText::UpdateText() {
  text = gameObject().GetComponent<TextLabel>();
  if (!text) return;  // an object without a label is skipped
  text->SetText(MenuLocaliser::GetText(term));
}

}  // namespace tt
