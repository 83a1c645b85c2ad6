/*
 * Matches a button's language against the saved one, counting anything but "German", even no saved
 * language, as English.
 */
#include "menus/language_choice_mark.h"

#include "core/static_data.h"

namespace tt {

bool LanguageChoiceMark::InUse(const std::string& language) {
  const bool german = StaticData::Language().value_or("") == "German";
  return language == "German" ? german : !german;
}

void LanguageChoiceMark::Refresh() {
  if (Image* image = face.get()) image->color = InUse(language) ? chosen : other;
}

}  // namespace tt
