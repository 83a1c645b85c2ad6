#pragma once
// The texts of the menus and labels, by term. A term's value is its index into every language table.
#include <cstddef>

namespace tt {

enum class Terms {
  GAME_TITLE,
  PLAY_BUTTON,
  PLAY_TITLE,
  SELECT_GAME_MODE,
  SHORT_GAME_NAME,
  LONG_GAME_NAME,
  ENDLESS_GAME_NAME,
  BACK_BUTTON,
  SETTINGS_BUTTON,
  SETTINGS_TITLE,
  SETTINGS_SOUND,
  SETTINGS_LANGUAGES,
  SETTINGS_THIS_LANGUAGE,
  CREDITS_BUTTON,
  CREDITS_TITLE,
  CREDITS_GAME_BY,
  CREDITS_THANKS_TO,
  CREDITS_MUSIC_BY,
  CREDITS_FOOD_ART_BY,
  CREDITS_ICONS_FROM,
  TUTORIAL,
  TUTORIAL_01,
  TUTORIAL_02,
  TUTORIAL_03,
  TUTORIAL_04,
  TUTORIAL_05,
  GAME_OVER_MESSAGE,
  BEST_HEIGHT,
  HEIGHT,
  ENDLESS_MODE_EXPLAINATION_01,
  ENDLESS_MODE_EXPLAINATION_02,
  ENDLESS_MODE_EXPLAINATION_03,
  ENDLESS_MODE_GAME_OVER_MESSAGE,
  SETTINGS_TUTORIAL,
  // Added after the original table, so the numbers above stay as they are.
  REPLAY_BUTTON,
  MENU_BUTTON,
  CREDITS_FONTS,
  CREDITS_GAME_BY_NAMES,
  CREDITS_FOOD_ART_NAMES,
  CREDITS_FONTS_NAMES,
  CREDITS_THANKS_TO_NAMES,
  CREDITS_MUSIC_NAMES,
  DOWNLOAD_NOW,               // the promotional clip's closing button
  MEASURED_GAME,              // the measured game's badge
  PLAY_AGAIN_BUTTON,          // the measured game's win screen
  OTHER_COPY_KEEPS_PROGRESS,  // the notice of a second copy of the game on the same progress
  SHORT_GAME_LINE,            // what each mode is, under its button on the mode screen
  LONG_GAME_LINE,
  ENDLESS_GAME_LINE,
  CREDITS_ICONS_NAMES,  // who drew the hints' pictures, under CREDITS_ICONS_FROM
  NEW_BEST,                   // the badge of the game-over card
  ACHIEVEMENT_UNLOCKED,       // the heading of the achievement card
};

inline constexpr std::size_t kTermCount = static_cast<std::size_t>(Terms::ACHIEVEMENT_UNLOCKED) + 1;

}  // namespace tt
