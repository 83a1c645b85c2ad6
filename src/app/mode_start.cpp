/*
 * Looks up the mode's code, then loads, records and saves; an unknown name returns before anything
 * is loaded.
 */
#include "app/mode_start.h"

#include "core/game_modes.h"
#include "core/static_data.h"

namespace tt {

bool PrepareGameMode(const std::string& mode) {
  const std::optional<int> code = GameModeCode(mode);
  if (!code) return false;
  StaticData::LoadData();
  RecordGameMode(*code);
  StaticData::SaveData();
  return true;
}

}  // namespace tt
