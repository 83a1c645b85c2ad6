#pragma once
// The current text table. MenuLocaliser copies the chosen language into it and tells the localised
// labels to refresh; GetText reads it from anywhere.
#include <array>
#include <string>

#include "localisation/terms.h"
#include "platform/engine/component.h"

namespace tt {

class MenuLocaliser : public Component {
 public:
  // The current table, one text per term; empty until a language has been set.
  static inline std::array<std::string, kTermCount> stringCollection{};
  // Back to the values at process start (tests, and anything that starts a run afresh).
  static void ResetClassWideState() { stringCollection.fill({}); }

  static const std::string& GetText(Terms term) { return stringCollection[static_cast<std::size_t>(term)]; }
  // Fills the table with the language named by the saved language.
  static void SetLanguage();
  // Action of the language buttons: remember, save, fill, tell the labels.
  void LanguageButton(std::string lang);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

}  // namespace tt
