#pragma once
// Shows the stored best height of one game type on the label of its own object, refreshed after every
// posted result.
#include <optional>

#include "core/current_game.h"
#include "core/events.h"
#include "core/static_data.h"
#include "platform/engine/component.h"

namespace tt {

class LoadBestHeight : public Component {
 public:
  LoadBestHeight() {
    ListenWhileActive<&LoadBestHeight::UpdateHeightText>(events::HighscorePoster::OnHighscoreUpdated);
    // Its words ("best: ") follow the language too, like every other label of the menus.
    ListenWhileActive<&LoadBestHeight::UpdateHeightText>(events::MenuLocaliser::OnLanguageChange);
  }

  void Start() override { UpdateHeightText(); }
  void UpdateHeightText();

  // Whether a game of this mode has a stored best to show; a tutorial has none, so a label of the
  // current mode would only repeat the height of the last game.
  static bool KeepsABest(const std::optional<GameMode>& mode) {
    return mode && StaticData::BestHeight(*mode).has_value();
  }

  std::optional<GameMode> scoreType;  // short, long or endless; none shows the last game's height
  bool getCurrentGameType = false;    // take the mode of the game being played instead
};

}  // namespace tt
