#include "scoring/load_best_height.h"

#include "core/number_text.h"
#include "core/static_data.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text_label.h"

namespace tt {

void LoadBestHeight::UpdateHeightText() {
  TextLabel* label = gameObject().GetComponent<TextLabel>();
  if (getCurrentGameType) scoreType = StaticData::currentGameType.value_or("");
  Terms term = Terms::BEST_HEIGHT;
  float value = 0;
  if (scoreType == "short") {
    value = StaticData::BestHeightShort();
  } else if (scoreType == "long") {
    value = StaticData::BestHeightLong();
  } else if (scoreType == "endless") {
    value = StaticData::BestHeightEndless();
  } else {
    term = Terms::HEIGHT;  // a tutorial, or no game yet: the last game's result
    value = StaticData::currentRoundBestHeight;
  }
  if (label) label->SetText(MenuLocaliser::GetText(term) + " " + NumberText(value));
}

}  // namespace tt
