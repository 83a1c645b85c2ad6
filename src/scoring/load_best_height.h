#pragma once
// Shows the stored best height of one game type on the label of its own object, refreshed after every
// posted result.
#include <string>

#include "localisation/menu_localiser.h"
#include "platform/engine/component.h"
#include "services/highscore_poster.h"

namespace tt {

class LoadBestHeight : public Component {
 public:
  LoadBestHeight() {
    ListenWhileActive<&LoadBestHeight::UpdateHeightText>(HighscorePoster::OnHighscoreUpdated);
    // Its words ("best: ") follow the language too, like every other label of the menus.
    ListenWhileActive<&LoadBestHeight::UpdateHeightText>(MenuLocaliser::OnLanguageChange);
  }

  void Start() override { UpdateHeightText(); }
  void UpdateHeightText();

  std::string scoreType;            // "short", "long" or "endless"
  bool getCurrentGameType = false;  // take the type of the game being played instead
};

}  // namespace tt
