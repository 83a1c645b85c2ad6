/*
 * Translates between a term and its spelling in code through one compile-time table of pairs that
 * both lookups share. Each lookup walks the table from the front and stops at the first match, so
 * it relies on the pairs themselves and not on their order.
 */
#include "localisation/term_names.h"

#include <array>
#include <utility>

namespace tt {

namespace {

// Each name is made from the term itself, so a name can never stand beside the wrong term.
#define TERM(name) std::pair<Terms, std::string_view>(Terms::name, #name)
constexpr std::array kNames{
    TERM(GAME_TITLE),
    TERM(PLAY_BUTTON),
    TERM(PLAY_TITLE),
    TERM(SELECT_GAME_MODE),
    TERM(SHORT_GAME_NAME),
    TERM(LONG_GAME_NAME),
    TERM(ENDLESS_GAME_NAME),
    TERM(BACK_BUTTON),
    TERM(SETTINGS_BUTTON),
    TERM(SETTINGS_TITLE),
    TERM(SETTINGS_SOUND),
    TERM(SETTINGS_LANGUAGES),
    TERM(SETTINGS_THIS_LANGUAGE),
    TERM(CREDITS_BUTTON),
    TERM(CREDITS_TITLE),
    TERM(CREDITS_GAME_BY),
    TERM(CREDITS_THANKS_TO),
    TERM(CREDITS_MUSIC_BY),
    TERM(CREDITS_FOOD_ART_BY),
    TERM(CREDITS_ICONS_FROM),
    TERM(TUTORIAL),
    TERM(TUTORIAL_01),
    TERM(TUTORIAL_02),
    TERM(TUTORIAL_03),
    TERM(TUTORIAL_04),
    TERM(TUTORIAL_05),
    TERM(GAME_OVER_MESSAGE),
    TERM(BEST_HEIGHT),
    TERM(HEIGHT),
    TERM(ENDLESS_MODE_EXPLAINATION_01),
    TERM(ENDLESS_MODE_EXPLAINATION_02),
    TERM(ENDLESS_MODE_EXPLAINATION_03),
    TERM(ENDLESS_MODE_GAME_OVER_MESSAGE),
    TERM(SETTINGS_TUTORIAL),
    TERM(REPLAY_BUTTON),
    TERM(MENU_BUTTON),
    TERM(CREDITS_FONTS),
    TERM(CREDITS_GAME_BY_NAMES),
    TERM(CREDITS_FOOD_ART_NAMES),
    TERM(CREDITS_FONTS_NAMES),
    TERM(CREDITS_THANKS_TO_NAMES),
    TERM(CREDITS_MUSIC_NAMES),
    TERM(DOWNLOAD_NOW),
    TERM(MEASURED_GAME),
    TERM(PLAY_AGAIN_BUTTON),
    TERM(OTHER_COPY_KEEPS_PROGRESS),
    TERM(SHORT_GAME_LINE),
    TERM(LONG_GAME_LINE),
    TERM(ENDLESS_GAME_LINE),
    TERM(CREDITS_ICONS_NAMES),
    TERM(NEW_BEST),
    TERM(ACHIEVEMENT_UNLOCKED),
};
#undef TERM
// Compares lengths only: a term added to the enum without a row here stops the build. kTermCount
// is taken from the last enumerator, so a term added after that one must also replace it there.
static_assert(kNames.size() == kTermCount, "every term has its name");

}  // namespace

// A value that matches no row gives an empty view. The views point at string literals, so they
// stay valid for the whole run.
std::string_view TermName(Terms term) {
  for (const auto& [t, name] : kNames)
    if (t == term) return name;
  return {};
}

// Case counts: "PLAY_BUTTON" gives Terms::PLAY_BUTTON, "play_button" gives nothing.
std::optional<Terms> TermByName(std::string_view name) {
  for (const auto& [t, n] : kNames)
    if (n == name) return t;
  return std::nullopt;
}

}  // namespace tt
