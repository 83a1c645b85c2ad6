#include "core/game_modes.h"

#include "core/game_mode_settings.h"
#include "core/static_data.h"

namespace tt {

void RecordGameMode(int gameMode) {
  switch (gameMode) {
    case 1:
      GameModeSettings::SetAssets(20);
      StaticData::currentGameType = "short";
      break;
    case 2:
      GameModeSettings::SetAssets(50);
      StaticData::currentGameType = "long";
      break;
    case 3:
      GameModeSettings::SetAssets(0);
      StaticData::currentGameType = "endless";
      break;
    case 4:
      // Choosing the tutorial marks it unseen, so the play button keeps leading to it until it is done.
      GameModeSettings::SetAssets(20);
      StaticData::MarkTutorialUnseen();
      StaticData::currentGameType = "tutorial";
      break;
    default:
      break;
  }
}

std::optional<int> GameModeCode(std::string_view gameType) {
  if (gameType == "short") return 1;
  if (gameType == "long") return 2;
  if (gameType == "endless") return 3;
  if (gameType == "tutorial") return 4;
  return std::nullopt;
}

}  // namespace tt
