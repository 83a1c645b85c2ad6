#pragma once
// The device's preferred language, named in English ("English", "German", "French", ...).
#include <string>
#include <string_view>

namespace tt {

// Asks the platform (SDL's preferred locales: the phone's settings on Android, LANGUAGE/LANG on Linux).
// Falls back to "English" when the platform names none. TT_SYSTEM_LANGUAGE overrides it, for tests.
std::string SystemLanguageName();

// "de" or "de_AT" or "de-AT" → "German"; an unknown code gives "" (callers then use English).
std::string LanguageNameForCode(std::string_view code);

}  // namespace tt
