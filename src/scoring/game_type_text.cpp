/*
 * Maps the current game type to a localised term and writes it to the label on the same object, if
 * there is one.
 */
#include "scoring/game_type_text.h"

#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"

namespace tt {

void GameTypeText::Start() {
  TextLabel* text = gameObject().GetComponent<TextLabel>();
  if (!text) return;
  const std::string type = StaticData::currentGameType.value_or("");
  // Stays empty for an unset or unknown type, so the label is then cleared.
  std::string shown;
  if (type == "tutorial") {
    shown = MenuLocaliser::GetText(Terms::TUTORIAL);
  } else if (type == "short") {
    shown = MenuLocaliser::GetText(Terms::SHORT_GAME_NAME);
  } else if (type == "long") {
    shown = MenuLocaliser::GetText(Terms::LONG_GAME_NAME);
  } else if (type == "endless") {
    shown = MenuLocaliser::GetText(Terms::ENDLESS_GAME_NAME);
  }
  text->SetText(shown);
}

}  // namespace tt
