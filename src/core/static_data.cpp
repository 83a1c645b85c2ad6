#include "core/static_data.h"

#include "core/saturating_count.h"
#include "core/thrown_food_tracker.h"
#include "platform/engine/log.h"
#include "platform/platform_context.h"
#include "platform/ui/system_motion.h"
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
      endlessExplained, language, audioOn, reduceMotion;
};
}  // namespace

void StaticData::SwitchSound() {
  audioOn = !audioOn;
  Log(std::string("Musc is : ") + (audioOn ? "Unmuted" : "Muted"));
  SaveData();
}

void StaticData::ChooseReducedMotion(bool on) {
  reduceMotion = on;
  SaveData();
}

bool StaticData::MotionReduced() {
  return reduceMotion || SystemAsksReducedMotion();
}

void StaticData::ChooseLanguage(std::string name) {
  language = std::move(name);
  SaveData();
}

void StaticData::AdoptSystemLanguage(std::string systemLanguage) {
  if (!language) language = std::move(systemLanguage);
}

void StaticData::MarkTutorialShown() {
  tutorialShown = true;
}

void StaticData::MarkTutorialUnseen() {
  tutorialShown = false;
}

void StaticData::MarkEndlessModeExplained() {
  endlessModeExplained = true;
  SaveData();
}

void StaticData::CountThrow() {
  CountOne(totalFruitThrown);
  SaveData();
}

void StaticData::CountFinishedGame() {
  CountOne(totalGamesPlayed);
  SaveData();
  // The one save that waits for the disk; every other one is handed to the writer and the frame goes
  // on. A game that has ended must survive whatever comes next (the app killed on the card, the battery
  // gone), and the writer may still be syncing an earlier throw: so this frame waits, once per game,
  // until the count, the best height and the leaderboard entry posted just before are synced in place.
  PlatformContext::WaitForSaves();
}

float* StaticData::BestOf(GameMode mode) {
  switch (mode) {
    case GameMode::Short:
      return &bestHeight_SHORT;
    case GameMode::Long:
      return &bestHeight_LONG;
    case GameMode::Endless:
      return &bestHeight_ENDLESS;
    case GameMode::Tutorial:
      break;
  }
  return nullptr;  // a tutorial keeps no best
}

std::optional<float> StaticData::BestHeight(GameMode mode) {
  if (const float* best = BestOf(mode)) return *best;
  return std::nullopt;
}

void StaticData::RecordBestHeight(const GameResult& result) {
  float* best = result.mode ? BestOf(*result.mode) : nullptr;
  if (best && result.height > *best) *best = result.height;
}

void StaticData::ResetClassWideState() {
  audioOn = tutorialShown = endlessModeExplained = reduceMotion = false;
  language.reset();
  bestHeight_SHORT = bestHeight_LONG = bestHeight_ENDLESS = 0;
  totalFruitThrown = totalGamesPlayed = 0;
}

void StaticData::SaveData() {
  PreferenceStore& store = PlatformContext::Preferences();
  static const SaveKeys k{Key("bestHeight_SHORT"), Key("bestHeight_LONG"),      Key("bestHeight_ENDLESS"),
                          Key("totalGamesPlayed"), Key("totalFruitThrown"),     Key("typesOfFruitThrown"),
                          Key("tutorialShown"),    Key("endlessModeExplained"), Key("language"),
                          Key("audioOn"),          Key("reduceMotion")};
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
  store.SetInt(k.reduceMotion, reduceMotion ? 1 : 0);
  store.Flush();
}

void StaticData::LoadData() {
  const PreferenceStore& store = PlatformContext::Preferences();
  bestHeight_SHORT = store.GetFloat(Key("bestHeight_SHORT"), 0);
  bestHeight_LONG = store.GetFloat(Key("bestHeight_LONG"), 0);
  bestHeight_ENDLESS = store.GetFloat(Key("bestHeight_ENDLESS"), 0);
  totalGamesPlayed = store.GetInt(Key("totalGamesPlayed"), 0);
  totalFruitThrown = store.GetInt(Key("totalFruitThrown"), 0);
  ThrownFoodTracker::SetThrownFoodString(store.GetString(Key("typesOfFruitThrown"), ""));
  tutorialShown = Flag(store, Key("tutorialShown"));
  endlessModeExplained = Flag(store, Key("endlessModeExplained"));
  language = store.GetString(Key("language"), "");
  audioOn = Flag(store, Key("audioOn"));
  reduceMotion = Flag(store, Key("reduceMotion"));
}

}  // namespace tt
