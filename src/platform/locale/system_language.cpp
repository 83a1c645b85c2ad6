/*
 * Finds an English language name by walking the platform's preferred locales in order and looking
 * each one up in a fixed table by its bare language code.
 */
#include "platform/locale/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace tt {

std::string LanguageNameForCode(std::string_view code) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kNames{{
      {"en", "English"},    {"de", "German"},    {"fr", "French"},  {"es", "Spanish"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"nl", "Dutch"},     {"sv", "Swedish"}, {"da", "Danish"},  {"nb", "Norwegian"},
      {"no", "Norwegian"},  {"fi", "Finnish"},   {"pl", "Polish"},  {"cs", "Czech"},   {"hu", "Hungarian"},
      {"ru", "Russian"},    {"uk", "Ukrainian"}, {"tr", "Turkish"}, {"el", "Greek"},   {"ja", "Japanese"},
      {"ko", "Korean"},     {"zh", "Chinese"},   {"ar", "Arabic"},  {"hi", "Hindi"},
  }};
  std::string lang;
  for (char c : code) {
    // Drops region, encoding and variant: "pt_BR.UTF-8" is looked up as "pt".
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    lang.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  for (const auto& [k, name] : kNames)
    if (k == lang) return std::string(name);
  return "";
}

std::string SystemLanguageName() {
  // Returned as it stands, without a table lookup; a variable that is set but empty is ignored.
  if (const char* forced = std::getenv("TT_SYSTEM_LANGUAGE"); forced && *forced) return forced;
  std::string name;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The list ends at an entry with a null language. Unknown codes are passed over, so the first
    // known one wins.
    for (const SDL_Locale* l = locales; l->language && name.empty(); ++l)
      name = LanguageNameForCode(l->language);
    SDL_free(locales);
  }
  return name.empty() ? "English" : name;
}

}  // namespace tt
