/*
 * Hands the language name to StaticData as given, without checking it.
 */
#include "app/choose_language.h"

#include "core/static_data.h"

namespace tt {

void ChooseLanguage(const std::string& language) {
  StaticData::ChooseLanguage(language);
}

}  // namespace tt
