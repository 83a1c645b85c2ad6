/*
 * Leaves a language name that is already held alone; asks the device only otherwise.
 */
#include "localisation/localiser.h"

#include "core/static_data.h"
#include "platform/locale/system_language.h"

namespace tt {

void Localiser::Start() {
  if (!StaticData::Language()) StaticData::AdoptSystemLanguage(SystemLanguageName());
}

}  // namespace tt
