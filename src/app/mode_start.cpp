/*
 * Stores a named game mode in the saved progress; an unknown name returns before anything is
 * loaded.
 */
#include "app/mode_start.h"

#include "core/game_modes.h"
#include "core/static_data.h"

namespace tt {

bool PrepareGameMode(const std::string& mode) {
  const std::optional<GameMode> chosen = GameModeNamed(mode);
  if (!chosen) return false;
  StaticData::LoadData();
  RecordGameMode(*chosen);
  StaticData::SaveData();
  return true;
}

}  // namespace tt
