#include "localisation/menu_localiser.h"

#include "core/events.h"
#include "core/static_data.h"
#include "localisation/menu_english.h"
#include "localisation/menu_german.h"
#include "platform/locale/system_language.h"

namespace tt {

namespace {
bool TableIsEmpty() {
  for (const auto& text : MenuLocaliser::stringCollection)
    if (!text.empty()) return false;
  return true;
}
}  // namespace

void MenuLocaliser::SetLanguage() {
  const std::string lang = StaticData::Language().value_or("");
  if (lang == "German") {
    stringCollection = Menu_GERMAN::terms;
  } else if (lang != "French" || TableIsEmpty()) {
    // French has no table of its own: it keeps whatever language is showing, and English before that,
    // so that a French phone never shows a screen of empty labels.
    stringCollection = Menu_ENGLISH::terms;
  }
}

void MenuLocaliser::LanguageButton(std::string lang) {
  StaticData::ChooseLanguage(std::move(lang));
  SetLanguage();
  events::MenuLocaliser::OnLanguageChange.Raise();
}

void MenuLocaliser::OnEnable() {
  events::MenuLocaliser::OnSetLanguage.AddStatic<&MenuLocaliser::SetLanguage>();
}
void MenuLocaliser::OnDisable() {
  events::MenuLocaliser::OnSetLanguage.RemoveStatic<&MenuLocaliser::SetLanguage>();
}

void MenuLocaliser::Start() {
  if (!StaticData::Language()) StaticData::AdoptSystemLanguage(SystemLanguageName());
  SetLanguage();
  events::MenuLocaliser::OnLanguageChange.Raise();
}

}  // namespace tt
