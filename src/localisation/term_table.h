/*
 * Turns a language type's separate static texts into one array that can be indexed by a term's
 * value.
 */
#pragma once
// Builds a language's table from its one-string-per-term members, in term order.
#include <array>
#include <string>

#include "localisation/terms.h"

namespace tt {

// Language is any type with a static member for each term listed below, each implicitly
// convertible to std::string. A language that lacks one fails to compile as soon as its table is
// asked for. Every call builds a new array and returns it by value.
template <class Language>
std::array<std::string, kTermCount> TermTable() {
  // Position alone ties a text to its term: PLAY_BUTTON has the value 1, so its text must be the
  // second entry for GetText to find it. The compiler does not check this order; two swapped lines
  // would still build and show each other's text. Too many entries are refused, but too few leave
  // empty strings at the end, so a new term needs its line here at the same place as in the enum.
  return {Language::GAME_TITLE,
          Language::PLAY_BUTTON,
          Language::PLAY_TITLE,
          Language::SELECT_GAME_MODE,
          Language::SHORT_GAME_NAME,
          Language::LONG_GAME_NAME,
          Language::ENDLESS_GAME_NAME,
          Language::BACK_BUTTON,
          Language::SETTINGS_BUTTON,
          Language::SETTINGS_TITLE,
          Language::SETTINGS_SOUND,
          Language::SETTINGS_LANGUAGES,
          Language::SETTINGS_THIS_LANGUAGE,
          Language::CREDITS_BUTTON,
          Language::CREDITS_TITLE,
          Language::CREDITS_GAME_BY,
          Language::CREDITS_THANKS_TO,
          Language::CREDITS_MUSIC_BY,
          Language::CREDITS_FOOD_ART_BY,
          Language::CREDITS_ICONS_FROM,
          Language::TUTORIAL,
          Language::TUTORIAL_01,
          Language::TUTORIAL_02,
          Language::TUTORIAL_03,
          Language::TUTORIAL_04,
          Language::TUTORIAL_05,
          Language::GAME_OVER_MESSAGE,
          Language::BEST_HEIGHT,
          Language::HEIGHT,
          Language::ENDLESS_MODE_EXPLAINATION_01,
          Language::ENDLESS_MODE_EXPLAINATION_02,
          Language::ENDLESS_MODE_EXPLAINATION_03,
          Language::ENDLESS_MODE_GAME_OVER_MESSAGE,
          Language::SETTINGS_TUTORIAL,
          Language::REPLAY_BUTTON,
          Language::MENU_BUTTON,
          Language::CREDITS_FONTS,
          Language::CREDITS_GAME_BY_NAMES,
          Language::CREDITS_FOOD_ART_NAMES,
          Language::CREDITS_FONTS_NAMES,
          Language::CREDITS_THANKS_TO_NAMES,
          Language::CREDITS_MUSIC_NAMES,
          Language::DOWNLOAD_NOW,
          Language::MEASURED_GAME,
          Language::PLAY_AGAIN_BUTTON,
          Language::OTHER_COPY_KEEPS_PROGRESS,
          Language::SHORT_GAME_LINE,
          Language::LONG_GAME_LINE,
          Language::ENDLESS_GAME_LINE,
          Language::CREDITS_ICONS_NAMES,
          Language::NEW_BEST,
          Language::ACHIEVEMENT_UNLOCKED};
}

}  // namespace tt
