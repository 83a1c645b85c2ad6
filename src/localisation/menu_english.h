/*
 * Holds the words that MenuLocaliser::SetLanguage shows when the language name is missing or is
 * one without a branch of its own; French takes them only while the table on show is still empty.
 * The strings are constructed at program start, then TermTable gathers them into terms. Choosing
 * the language assigns that whole array to stringCollection, so switching back and forth leaves
 * these constants as they were. Menu_GERMAN takes its title from here and so depends on this
 * header.
 */
#pragma once
// English texts, one class-wide string per term, and the table of them in term order.
#include <array>
#include <string>

#include "localisation/menu_localiser.h"
#include "localisation/term_table.h"

namespace tt {

class Menu_ENGLISH : public MenuLocaliser {
 public:
  // The nine letters take two colours in turn, beginning and ending with FFCC5C. No tag is closed,
  // so each letter brings its own. The two literals join with nothing between them, which keeps
  // the R and the following T in one word.
  static inline const std::string GAME_TITLE =
      "<color=#FFCC5C>T<color=#FF6F69>O<color=#FFCC5C>T<color=#FF6F69>T<color=#FFCC5C>E<color=#FF6F69>R"
      "<color=#FFCC5C>T<color=#FF6F69>O<color=#FFCC5C>P";
  static inline const std::string PLAY_BUTTON = "play";
  // The capitals are a text of their own, not made from PLAY_BUTTON, so a change of wording has to
  // be made in both.
  static inline const std::string PLAY_TITLE = "PLAY";
  static inline const std::string SELECT_GAME_MODE = "select game mode";
  static inline const std::string SHORT_GAME_NAME = "short";
  static inline const std::string LONG_GAME_NAME = "long";
  static inline const std::string ENDLESS_GAME_NAME = "endless";
  static inline const std::string BACK_BUTTON = "back";
  static inline const std::string SETTINGS_BUTTON = "settings";
  static inline const std::string SETTINGS_TITLE = "SETTINGS";
  static inline const std::string SETTINGS_SOUND = "sound";
  static inline const std::string SETTINGS_LANGUAGES = "language";
  // Each table names its own language in that language: "english" here, "Deutsch" in Menu_GERMAN.
  static inline const std::string SETTINGS_THIS_LANGUAGE = "english";
  static inline const std::string CREDITS_BUTTON = "credits";
  static inline const std::string CREDITS_TITLE = "CREDITS";
  static inline const std::string CREDITS_GAME_BY = "game by";
  static inline const std::string CREDITS_THANKS_TO = "special thanks to";
  static inline const std::string CREDITS_MUSIC_BY = "music by";
  static inline const std::string CREDITS_FOOD_ART_BY = "food sprites by";
  static inline const std::string CREDITS_ICONS_FROM = "icons from";
  static inline const std::string TUTORIAL = "tutorial";
  static inline const std::string TUTORIAL_01 = "hi, let's learn to play";
  static inline const std::string TUTORIAL_02 = "swipe";
  static inline const std::string TUTORIAL_03 = "throw here";
  static inline const std::string TUTORIAL_04 = "stack the food";
  static inline const std::string TUTORIAL_05 = "remaining food";
  static inline const std::string GAME_OVER_MESSAGE = "you're out of food";
  // The space at the end belongs to the text: a height put straight after it reads "best: 12" and
  // not "best:12".
  static inline const std::string BEST_HEIGHT = "best: ";
  static inline const std::string HEIGHT = "height: ";
  static inline const std::string ENDLESS_MODE_EXPLAINATION_01 = "welcome to endless mode";
  static inline const std::string ENDLESS_MODE_EXPLAINATION_02 = "you have infinite food";
  static inline const std::string ENDLESS_MODE_EXPLAINATION_03 =
      "tap this button when you are ready to save your height";
  static inline const std::string ENDLESS_MODE_GAME_OVER_MESSAGE = "game ended";
  static inline const std::string SETTINGS_TUTORIAL = "play tutorial";
  static inline const std::string REPLAY_BUTTON = "replay";
  static inline const std::string MENU_BUTTON = "menu";
  static inline const std::string CREDITS_FONTS = "font";
  static inline const std::string CREDITS_GAME_BY_NAMES = "the Tottertop developers";
  static inline const std::string CREDITS_FOOD_ART_NAMES =
      "Noto Color Emoji by Google\nSIL Open Font License 1.1";
  static inline const std::string CREDITS_FONTS_NAMES =
      "Comfortaa by Johan Aakerlund\nSIL Open Font License 1.1";
  static inline const std::string CREDITS_THANKS_TO_NAMES = "SDL, Box2D and Debian";
  // The break is part of the text and splits it into two lines of 39 characters each.
  static inline const std::string CREDITS_MUSIC_NAMES =
      "the Tottertop developers, played on the\nFluidR3 Mono GM soundfont (MIT licence)";
  static inline const std::string DOWNLOAD_NOW = "download now";
  static inline const std::string MEASURED_GAME = "measured game";
  static inline const std::string PLAY_AGAIN_BUTTON = "play again";
  static inline const std::string OTHER_COPY_KEEPS_PROGRESS = "progress is kept by the other copy";
  // The 20 is plain text, here and in Menu_GERMAN, so it does not follow the game's real piece
  // count; the 50 below is the same.
  static inline const std::string SHORT_GAME_LINE = "20 pieces of food";
  static inline const std::string LONG_GAME_LINE = "50 pieces of food";
  static inline const std::string ENDLESS_GAME_LINE = "food until you stop";
  static inline const std::string CREDITS_ICONS_NAMES = "Noto Color Emoji by Google";
  static inline const std::string NEW_BEST = "new best!";
  static inline const std::string ACHIEVEMENT_UNLOCKED = "achievement unlocked";

  // Every text above, in term order.
  static const std::array<std::string, kTermCount> terms;
};

// Defined after the class because TermTable needs the complete type to reach its members. Standing
// below the strings also matters: inline variables are initialised in the order they are defined
// here, so the texts exist before the array copies them. Initialisers in unrelated source files
// have no such promise and should not read it.
inline const std::array<std::string, kTermCount> Menu_ENGLISH::terms = TermTable<Menu_ENGLISH>();

}  // namespace tt
