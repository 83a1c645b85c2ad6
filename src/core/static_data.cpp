#include "core/static_data.h"

#include "core/thrown_food_tracker.h"
#include "platform/platform_context.h"
#include "platform/prefs/preference_store.h"

namespace tt {

namespace {
// A flag is true only when exactly 1 was stored; 0, 2 or a missing key all mean false.
bool Flag(const PreferenceStore& store, const std::string& key) {
  return store.GetInt(key, 0) == 1;
}
}  // namespace

void StaticData::SaveData() {
  PreferenceStore& store = PlatformContext::Preferences();
  store.SetFloat("bestHeight_SHORT" + saveKey, bestHeight_SHORT);
  store.SetFloat("bestHeight_LONG" + saveKey, bestHeight_LONG);
  store.SetFloat("bestHeight_ENDLESS" + saveKey, bestHeight_ENDLESS);
  store.SetInt("totalGamesPlayed" + saveKey, totalGamesPlayed);
  store.SetInt("totalFruitThrown" + saveKey, totalFruitThrown);
  store.SetString("typesOfFruitThrown" + saveKey, ThrownFoodTracker::GetThrownFoodsString());
  store.SetInt("tutorialShown" + saveKey, tutorialShown ? 1 : 0);
  store.SetInt("endlessModeExplained" + saveKey, endlessModeExplained ? 1 : 0);
  // Before any load or language choice there is no language yet; "" reads back as the first-start one.
  store.SetString("language" + saveKey, language.value_or(""));
  store.SetInt("audioOn" + saveKey, audioOn ? 1 : 0);
  store.Flush();
}

void StaticData::LoadData() {
  const PreferenceStore& store = PlatformContext::Preferences();
  bestHeight_SHORT = store.GetFloat("bestHeight_SHORT" + saveKey, 0);
  bestHeight_LONG = store.GetFloat("bestHeight_LONG" + saveKey, 0);
  bestHeight_ENDLESS = store.GetFloat("bestHeight_ENDLESS" + saveKey, 0);
  totalGamesPlayed = store.GetInt("totalGamesPlayed" + saveKey, 0);
  totalFruitThrown = store.GetInt("totalFruitThrown" + saveKey, 0);
  ThrownFoodTracker::SetThrownFoodString(store.GetString("typesOfFruitThrown" + saveKey, ""));
  tutorialShown = Flag(store, "tutorialShown" + saveKey);
  endlessModeExplained = Flag(store, "endlessModeExplained" + saveKey);
  language = store.GetString("language" + saveKey, "");
  audioOn = Flag(store, "audioOn" + saveKey);
}

}  // namespace tt
