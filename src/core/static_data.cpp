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

// The ten keys, made once: a throw saves all of them, and building them anew each time allocates.
struct SaveKeys {
  std::string bestShort, bestLong, bestEndless, gamesPlayed, fruitThrown, typesThrown, tutorialShown,
      endlessExplained, language, audioOn;
};
}  // namespace

void StaticData::SaveData() {
  PreferenceStore& store = PlatformContext::Preferences();
  static const SaveKeys k{"bestHeight_SHORT" + saveKey,   "bestHeight_LONG" + saveKey,
                          "bestHeight_ENDLESS" + saveKey, "totalGamesPlayed" + saveKey,
                          "totalFruitThrown" + saveKey,   "typesOfFruitThrown" + saveKey,
                          "tutorialShown" + saveKey,      "endlessModeExplained" + saveKey,
                          "language" + saveKey,           "audioOn" + saveKey};
  static std::string thrownFoods;  // keeps its capacity from throw to throw
  ThrownFoodTracker::WriteThrownFoodsString(thrownFoods);
  static const std::string kNoLanguage;
  store.SetFloat(k.bestShort, bestHeight_SHORT);
  store.SetFloat(k.bestLong, bestHeight_LONG);
  store.SetFloat(k.bestEndless, bestHeight_ENDLESS);
  store.SetInt(k.gamesPlayed, totalGamesPlayed);
  store.SetInt(k.fruitThrown, totalFruitThrown);
  store.SetString(k.typesThrown, thrownFoods);
  store.SetInt(k.tutorialShown, tutorialShown ? 1 : 0);
  store.SetInt(k.endlessExplained, endlessModeExplained ? 1 : 0);
  // Before any load or language choice there is no language yet; "" reads back as the first-start one.
  store.SetString(k.language, language ? *language : kNoLanguage);
  store.SetInt(k.audioOn, audioOn ? 1 : 0);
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
