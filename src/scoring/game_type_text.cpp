/*
 * Writes the localised name of the current game mode into the label on its own object, once at
 * Start, so a later change of mode or language does not alter it.
 */
#include "scoring/game_type_text.h"

#include "core/current_game.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"

namespace tt {

void GameTypeText::Start() {
  TextLabel* text = gameObject().GetComponent<TextLabel>();
  if (!text) return;
  std::string shown;  // nothing without a chosen mode
  if (const std::optional<GameMode> mode = CurrentGame::Mode()) {
    switch (*mode) {
      case GameMode::Tutorial:
        shown = MenuLocaliser::GetText(Terms::TUTORIAL);
        break;
      case GameMode::Short:
        shown = MenuLocaliser::GetText(Terms::SHORT_GAME_NAME);
        break;
      case GameMode::Long:
        shown = MenuLocaliser::GetText(Terms::LONG_GAME_NAME);
        break;
      case GameMode::Endless:
        shown = MenuLocaliser::GetText(Terms::ENDLESS_GAME_NAME);
        break;
    }
  }
  // Set even when empty, so a label without a mode loses whatever text it held.
  text->SetText(shown);
}

}  // namespace tt
