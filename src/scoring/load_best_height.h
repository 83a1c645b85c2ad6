#pragma once
// Shows the stored best height of one game type on the label of its own object, refreshed after every
// posted result.
#include <optional>
#include <string>

#include "core/events.h"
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

  // Whether a game of this type has a stored best to show ("short", "long", "endless"); a tutorial has
  // none, so a label of the current type would only repeat the height of the last game.
  static bool KeepsABest(const std::optional<std::string>& gameType) {
    return gameType == "short" || gameType == "long" || gameType == "endless";
  }

  std::string scoreType;            // "short", "long" or "endless"
  bool getCurrentGameType = false;  // take the type of the game being played instead
};

}  // namespace tt
