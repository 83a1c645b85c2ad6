#pragma once
// The table of texts in the current language and the choice of language.
#include "platform/engine/component.h"
#include "platform/events/event.h"

namespace tt {

class MenuLocaliser : public Component {
 public:
  // Asks for the text table to be filled again from StaticData::language.
  static inline Event<> OnSetLanguage{"MenuLocaliser.OnSetLanguage"};
};

}  // namespace tt
