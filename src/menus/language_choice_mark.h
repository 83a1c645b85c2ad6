#pragma once
// Shows on a language button whether its language is the one in use: its face takes the chosen colour,
// or the other one. Refreshed when it starts and on every change of language.
#include <string>

#include "core/events.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_ref.h"
#include "platform/ui/image.h"

namespace tt {

class LanguageChoiceMark : public Component {
 public:
  LanguageChoiceMark() {
    ListenWhileActive<&LanguageChoiceMark::Refresh>(events::MenuLocaliser::OnLanguageChange);
  }

  // Set by the scene.
  std::string language;  // "English" or "German", as the button passes it
  SceneRef<Image> face;
  Color chosen;
  Color other;

  // The language whose texts show: German for "German", English for anything else (as the tables do).
  static bool InUse(const std::string& language);

  void Start() override { Refresh(); }
  void Refresh();
};

}  // namespace tt
