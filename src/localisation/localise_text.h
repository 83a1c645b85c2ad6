#pragma once
// Shows one term of the current language on the label of its own object, refreshed on every change of
// language that reaches it while it is active.
#include "core/events.h"
#include "localisation/terms.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/text_label.h"

namespace tt {

class LocaliseText : public Component {
 public:
  explicit LocaliseText(Terms term = Terms::GAME_TITLE) : term(term) {
    ListenWhileActive<&LocaliseText::UpdateText>(events::MenuLocaliser::OnLanguageChange);
  }

  void UpdateText();

  Terms term;
  SceneRef<TextLabel> text;  // the label on its own object, looked up at each update
};

}  // namespace tt
