/*
 * Holds the words shown when the stored language name is exactly "German"; "german" or "Deutsch"
 * would get the English table instead. SetLanguage assigns the finished terms array to
 * stringCollection, and labels listening for OnLanguageChange then fetch their text again. All
 * strings are constructed at program start, whichever language is chosen, so a switch only copies
 * them.
 */
#pragma once
// German texts, one class-wide string per term, and the table of them in term order.
#include <array>
#include <string>

#include "localisation/menu_english.h"
#include "localisation/menu_localiser.h"
#include "localisation/term_table.h"

namespace tt {

class Menu_GERMAN : public MenuLocaliser {
 public:
  // This is a copy made during start-up, so the English string has to be constructed first.
  // Including menu_english.h above sees to that, as its definition then comes before this one
  // wherever this header is used.
  static inline const std::string GAME_TITLE = Menu_ENGLISH::GAME_TITLE;  // the name is the same everywhere
  static inline const std::string PLAY_BUTTON = "spielen";
  static inline const std::string PLAY_TITLE = "SPIELEN";
  // Umlauts stand in the source as they are, so the file's encoding must be kept. In UTF-8 the
  // five letters of "wähle" take six bytes, so size() is not a count of letters.
  static inline const std::string SELECT_GAME_MODE = "wähle einen Modus";
  static inline const std::string SHORT_GAME_NAME = "kurz";
  static inline const std::string LONG_GAME_NAME = "lang";
  static inline const std::string ENDLESS_GAME_NAME = "endlos";
  static inline const std::string BACK_BUTTON = "zurück";
  static inline const std::string SETTINGS_BUTTON = "Einstellungen";
  static inline const std::string SETTINGS_TITLE = "EINSTELLUNGEN";
  static inline const std::string SETTINGS_SOUND = "Ton";
  static inline const std::string SETTINGS_LANGUAGES = "Sprache";
  static inline const std::string SETTINGS_THIS_LANGUAGE = "Deutsch";
  static inline const std::string CREDITS_BUTTON = "credits";
  static inline const std::string CREDITS_TITLE = "CREDITS";
  // Ends in a preposition that the names complete, which is why CREDITS_GAME_BY_NAMES is in the
  // dative: "ein Spiel von" and "den Tottertop-Entwicklern". Rewording one means checking the
  // other.
  static inline const std::string CREDITS_GAME_BY = "ein Spiel von";
  static inline const std::string CREDITS_THANKS_TO = "vielen Dank an";
  static inline const std::string CREDITS_MUSIC_BY = "Musik von";
  static inline const std::string CREDITS_FOOD_ART_BY = "Food-Sprites von";
  static inline const std::string CREDITS_ICONS_FROM = "Icons von";
  static inline const std::string TUTORIAL = "Tutorial";
  static inline const std::string TUTORIAL_01 = "Hi, lass uns spielen";
  static inline const std::string TUTORIAL_02 = "streichen";
  static inline const std::string TUTORIAL_03 = "wirf hierhin";
  static inline const std::string TUTORIAL_04 = "staple das Essen";
  static inline const std::string TUTORIAL_05 = "verbleibendes Essen";
  static inline const std::string GAME_OVER_MESSAGE = "kein Essen übrig";
  static inline const std::string BEST_HEIGHT = "Best: ";
  // Keeps the closing space as the English text does, so that a number can follow directly.
  static inline const std::string HEIGHT = "Höhe: ";
  static inline const std::string ENDLESS_MODE_EXPLAINATION_01 = "Willkommen zum Endlos-Modus";
  static inline const std::string ENDLESS_MODE_EXPLAINATION_02 = "du hast unendlich viel Essen";
  static inline const std::string ENDLESS_MODE_EXPLAINATION_03 =
      "hier klicken, wenn du mit deiner Höhe zufrieden bist";
  static inline const std::string ENDLESS_MODE_GAME_OVER_MESSAGE = "fertig";
  static inline const std::string SETTINGS_TUTORIAL = "Tutorial spielen";
  static inline const std::string REPLAY_BUTTON = "nochmal";
  static inline const std::string MENU_BUTTON = "Menü";
  static inline const std::string CREDITS_FONTS = "Schrift";
  static inline const std::string CREDITS_GAME_BY_NAMES = "den Tottertop-Entwicklern";
  static inline const std::string CREDITS_FOOD_ART_NAMES =
      "Noto Color Emoji von Google\nSIL Open Font License 1.1";
  static inline const std::string CREDITS_FONTS_NAMES =
      "Comfortaa von Johan Aakerlund\nSIL Open Font License 1.1";
  static inline const std::string CREDITS_THANKS_TO_NAMES = "SDL, Box2D und Debian";
  // Also in the dative, as it follows "Musik von". The break falls after "mit", giving two lines
  // of 39 characters, as long as the English ones.
  static inline const std::string CREDITS_MUSIC_NAMES =
      "den Tottertop-Entwicklern, gespielt mit\nFluidR3 Mono GM (Soundfont, MIT-Lizenz)";
  static inline const std::string DOWNLOAD_NOW = "jetzt laden";
  static inline const std::string MEASURED_GAME = "Messspiel";
  static inline const std::string PLAY_AGAIN_BUTTON = "nochmal spielen";
  static inline const std::string OTHER_COPY_KEEPS_PROGRESS = "der Fortschritt bleibt bei der anderen Kopie";
  // "Stück" stays the same in the plural after a number, so 20 and 50 need no other form.
  static inline const std::string SHORT_GAME_LINE = "20 Stück Essen";
  static inline const std::string LONG_GAME_LINE = "50 Stück Essen";
  static inline const std::string ENDLESS_GAME_LINE = "Essen, bis du aufhörst";
  static inline const std::string CREDITS_ICONS_NAMES = "Noto Color Emoji von Google";
  static inline const std::string NEW_BEST = "neuer Rekord!";
  static inline const std::string ACHIEVEMENT_UNLOCKED = "Erfolg freigeschaltet";

  // Every text above, in term order.
  static const std::array<std::string, kTermCount> terms;
};

// Initialised after every string above it, including the title copied from English. The array owns
// its own copies, in the same type and size as the English table, which is what lets SetLanguage
// assign either one to stringCollection.
inline const std::array<std::string, kTermCount> Menu_GERMAN::terms = TermTable<Menu_GERMAN>();

}  // namespace tt
