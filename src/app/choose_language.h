#pragma once
// --language: what a language button does before the first scene opens.
#include <string>

namespace tt {

// Remembers the language's name ("English" or "German") and saves; the first scene's text table is
// then filled in that language.
void ChooseLanguage(const std::string& language);

}  // namespace tt
