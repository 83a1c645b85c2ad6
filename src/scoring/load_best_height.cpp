/*
 * Chooses between a mode's stored best and the last game's result, then writes the matching word
 * and number to its label.
 */
#include "scoring/load_best_height.h"

#include "core/current_game.h"
#include "core/number_text.h"
#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_label.h"

namespace tt {

void LoadBestHeight::UpdateHeightText() {
  TextLabel* label = gameObject().GetComponent<TextLabel>();
  // Read again at every refresh; it replaces a preset scoreType, even with none when no mode is
  // chosen.
  if (getCurrentGameType) scoreType = CurrentGame::Mode();
  const std::optional<float> best = scoreType ? StaticData::BestHeight(*scoreType) : std::nullopt;
  // A tutorial, or no game yet: the last game's result.
  const Terms term = best ? Terms::BEST_HEIGHT : Terms::HEIGHT;
  const float value = best ? *best : CurrentGame::Result().height;
  if (label) label->SetText(MenuLocaliser::GetText(term) + " " + NumberText(value));
}

}  // namespace tt
