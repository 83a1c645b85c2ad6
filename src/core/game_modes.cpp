/*
 * Answers every question about a mode from one table: by enum through a direct index, by name or
 * code through a scan that gives nothing when no row matches. RecordGameMode copies the mode's
 * foods from its row into the settings and makes it the current mode.
 */
#include "core/game_modes.h"

#include "core/current_game.h"
#include "core/game_mode_settings.h"
#include "core/static_data.h"

namespace tt {

namespace {
struct ModeRow {
  GameMode mode;
  std::string_view name;
  int code;
  float foods;
};
constexpr ModeRow kModes[] = {
    {GameMode::Short, "short", 1, 20},
    {GameMode::Long, "long", 2, 50},
    {GameMode::Endless, "endless", 3, 0},
    {GameMode::Tutorial, "tutorial", 4, 20},
};
static_assert(kModes[static_cast<int>(GameMode::Tutorial)].mode == GameMode::Tutorial,
              "rows in the enum's order");
// The enum's value is the index, one less than the menu code: Endless is 2 here but 3 in the menu,
// so codes must go through GameModeOfCode.
const ModeRow& RowOf(GameMode mode) {
  return kModes[static_cast<int>(mode)];
}
}  // namespace

std::string_view GameModeName(GameMode mode) {
  return RowOf(mode).name;
}

std::optional<GameMode> GameModeNamed(std::string_view name) {
  for (const ModeRow& row : kModes)
    if (row.name == name) return row.mode;
  return std::nullopt;
}

std::optional<GameMode> GameModeOfCode(int code) {
  for (const ModeRow& row : kModes)
    if (row.code == code) return row.mode;
  return std::nullopt;
}

void RecordGameMode(GameMode mode) {
  GameModeSettings::SetAssets(RowOf(mode).foods);
  // Choosing the tutorial marks it unseen, so the play button keeps leading to it until it is done.
  if (mode == GameMode::Tutorial) StaticData::MarkTutorialUnseen();
  CurrentGame::Choose(mode);
}

void RecordGameMode(int code) {
  if (const std::optional<GameMode> mode = GameModeOfCode(code)) RecordGameMode(*mode);
}

}  // namespace tt
