// Saved progress: the ten stored keys, their order, their defaults, and loading what a real file holds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "core/static_data.h"
#include "core/thrown_food_tracker.h"
#include "platform/platform_context.h"
#include "platform/prefs/file_preference_store.h"
#include "platform/prefs/memory_preference_store.h"
#include "support/shared_state.h"
#include "support/temp_folder.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

using testing::ReadText;
using testing::TempFolder;
using testing::TraceCapture;
using testing::WriteText;

// A pattern of 63 marks that no single default or shift would produce.
std::string Pattern(char a, char b) {
  std::string s;
  for (int i = 0; i < ThrownFoodTracker::kKinds; ++i)
    s += (i % 3 == 0) ? a : b;
  return s;
}

void SetEveryStoredValue() {
  StaticData::bestHeight_SHORT = 3.14159274f;
  StaticData::bestHeight_LONG = 0.1f;
  StaticData::bestHeight_ENDLESS = 123.456f;
  StaticData::totalGamesPlayed = 49;
  StaticData::totalFruitThrown = 2147483647;
  ThrownFoodTracker::SetThrownFoodString(Pattern('1', '0'));
  StaticData::tutorialShown = true;
  StaticData::endlessModeExplained = true;
  StaticData::language = "German";
  StaticData::audioOn = true;
}

// Records the order of the calls the saved progress makes, and keeps the values in memory.
class JournalStore final : public PreferenceStore {
 public:
  float GetFloat(const std::string& key, float fallback) const override {
    journal.push_back("get float " + key);
    return values_.GetFloat(key, fallback);
  }
  std::int32_t GetInt(const std::string& key, std::int32_t fallback) const override {
    journal.push_back("get int " + key);
    return values_.GetInt(key, fallback);
  }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    journal.push_back("get string " + key);
    return values_.GetString(key, fallback);
  }
  void SetFloat(const std::string& key, float v) override {
    journal.push_back("set float " + key);
    values_.SetFloat(key, v);
  }
  void SetInt(const std::string& key, std::int32_t v) override {
    journal.push_back("set int " + key);
    values_.SetInt(key, v);
  }
  void SetString(const std::string& key, const std::string& v) override {
    journal.push_back("set string " + key);
    values_.SetString(key, v);
  }
  void Flush() override { journal.push_back("flush"); }

  mutable std::vector<std::string> journal;

 private:
  MemoryPreferenceStore values_;
};

class SavedProgress : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }
};

TEST_F(SavedProgress, SavesTheTenKeysInOrderThenFlushesAndLoadsThemInTheSameOrder) {
  JournalStore store;
  ScopedPlatformContext context(&store, nullptr);
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"float", "bestHeight_SHORT231219"},   {"float", "bestHeight_LONG231219"},
      {"float", "bestHeight_ENDLESS231219"}, {"int", "totalGamesPlayed231219"},
      {"int", "totalFruitThrown231219"},     {"string", "typesOfFruitThrown231219"},
      {"int", "tutorialShown231219"},        {"int", "endlessModeExplained231219"},
      {"string", "language231219"},          {"int", "audioOn231219"},
  };
  std::vector<std::string> saves, loads;
  for (const auto& [type, key] : keys) {
    saves.push_back("set " + type + " " + key);
    loads.push_back("get " + type + " " + key);
  }
  saves.push_back("flush");

  StaticData::SaveData();
  EXPECT_EQ(store.journal, saves);
  store.journal.clear();
  StaticData::LoadData();
  EXPECT_EQ(store.journal, loads);
}

TEST_F(SavedProgress, RoundTripThroughTheFileStoreRestoresEverythingExactly) {
  TempFolder folder;
  SetEveryStoredValue();
  const std::string thrown = ThrownFoodTracker::GetThrownFoodsString();
  {
    FilePreferenceStore store(folder.path());
    ScopedPlatformContext context(&store, nullptr);
    StaticData::SaveData();
  }
  testing::ResetSharedState();
  FilePreferenceStore reopened(folder.path());  // as the next run would open it
  ScopedPlatformContext context(&reopened, nullptr);
  StaticData::LoadData();

  EXPECT_EQ(StaticData::bestHeight_SHORT, 3.14159274f);
  EXPECT_EQ(StaticData::bestHeight_LONG, 0.1f);
  EXPECT_EQ(StaticData::bestHeight_ENDLESS, 123.456f);
  EXPECT_EQ(StaticData::totalGamesPlayed, 49);
  EXPECT_EQ(StaticData::totalFruitThrown, 2147483647);
  EXPECT_EQ(ThrownFoodTracker::GetThrownFoodsString(), thrown);
  EXPECT_TRUE(StaticData::tutorialShown);
  EXPECT_TRUE(StaticData::endlessModeExplained);
  EXPECT_EQ(StaticData::language, "German");
  EXPECT_TRUE(StaticData::audioOn);

  // The file says what it holds, key by key, with the stored types.
  const auto file = nlohmann::json::parse(ReadText(folder / "prefs.json"));
  const auto& entries = file["entries"];
  EXPECT_EQ(entries.size(), 10u);
  EXPECT_EQ(entries["tutorialShown231219"]["type"], "int");
  EXPECT_EQ(entries["tutorialShown231219"]["value"], 1);
  EXPECT_EQ(entries["typesOfFruitThrown231219"]["value"], thrown);
  EXPECT_EQ(entries["bestHeight_ENDLESS231219"]["type"], "float");
}

TEST_F(SavedProgress, FirstStartOnAnEmptyFolderGivesTheDefaults) {
  TempFolder folder;
  SetEveryStoredValue();
  ThrownFoodTracker::thrownFoods.fill("0");  // as at process start; an empty stored list keeps it
  FilePreferenceStore store(folder / "never-made" / "tottertop");
  ScopedPlatformContext context(&store, nullptr);
  StaticData::LoadData();

  EXPECT_EQ(StaticData::bestHeight_SHORT, 0);
  EXPECT_EQ(StaticData::bestHeight_LONG, 0);
  EXPECT_EQ(StaticData::bestHeight_ENDLESS, 0);
  EXPECT_EQ(StaticData::totalGamesPlayed, 0);
  EXPECT_EQ(StaticData::totalFruitThrown, 0);
  EXPECT_EQ(ThrownFoodTracker::GetThrownFoodsString(), std::string(63, '0'));
  EXPECT_FALSE(StaticData::tutorialShown);
  EXPECT_FALSE(StaticData::endlessModeExplained);
  EXPECT_FALSE(StaticData::audioOn);
  ASSERT_TRUE(StaticData::language.has_value()) << "a load always sets the language";
  EXPECT_EQ(*StaticData::language, "");
}

TEST_F(SavedProgress, AFlagIsTrueOnlyForAStoredOne) {
  struct Case {
    const char* stored;
    bool expected;
  };
  const Case cases[] = {{"int 1", true},   {"int 0", false},   {"int 2", false},
                        {"int -1", false}, {"float 1", false}, {"string 1", false}};
  for (const char* flag : {"tutorialShown", "endlessModeExplained", "audioOn"}) {
    for (const Case& c : cases) {
      MemoryPreferenceStore store;
      const std::string key = std::string(flag) + "231219";
      const std::string stored = c.stored;
      if (stored == "float 1") {
        store.SetFloat(key, 1.0f);
      } else if (stored == "string 1") {
        store.SetString(key, "1");
      } else {
        store.SetInt(key, std::stoi(stored.substr(4)));
      }
      ScopedPlatformContext context(&store, nullptr);
      StaticData::tutorialShown = StaticData::endlessModeExplained = StaticData::audioOn = !c.expected;
      StaticData::LoadData();
      const bool loaded = std::string(flag) == "tutorialShown"          ? StaticData::tutorialShown
                          : std::string(flag) == "endlessModeExplained" ? StaticData::endlessModeExplained
                                                                        : StaticData::audioOn;
      EXPECT_EQ(loaded, c.expected) << flag << " stored as " << c.stored;
    }
  }
}

TEST_F(SavedProgress, StoredThrownKindsFillTheTableAndTheKeysAfterThemAreStillRead) {
  const std::string before = Pattern('x', '0');  // what the table holds before the load
  struct Case {
    const char* name;
    std::string stored;
    std::string expected;
    int logLines;
  };
  const std::string exact = Pattern('1', '0');
  const std::string seventy = Pattern('0', '1') + "1111111";
  const Case cases[] = {
      {"63 characters", exact, exact, 0},
      {"70 characters", seventy, seventy.substr(0, 63), 0},
      {"10 characters", "1101100111", "1101100111" + before.substr(10), 1},
      {"empty", "", before, 0},
      {"other marks", std::string(63, '7'), std::string(63, '7'), 0},
  };
  for (const Case& c : cases) {
    MemoryPreferenceStore store;
    store.SetString("typesOfFruitThrown231219", c.stored);
    store.SetInt("tutorialShown231219", 1);
    store.SetInt("endlessModeExplained231219", 1);
    store.SetString("language231219", "German");
    store.SetInt("audioOn231219", 1);
    ScopedPlatformContext context(&store, nullptr);
    ThrownFoodTracker::SetThrownFoodString(before);
    StaticData::tutorialShown = StaticData::endlessModeExplained = StaticData::audioOn = false;
    StaticData::language.reset();

    TraceCapture trace;
    StaticData::LoadData();

    EXPECT_EQ(ThrownFoodTracker::GetThrownFoodsString(), c.expected) << c.name;
    EXPECT_EQ(static_cast<int>(trace.Logs().size()), c.logLines) << c.name;
    EXPECT_TRUE(StaticData::tutorialShown && StaticData::endlessModeExplained && StaticData::audioOn)
        << c.name;
    EXPECT_EQ(StaticData::language, "German") << c.name;
  }
}

TEST_F(SavedProgress, ACorruptFileIsKeptAsideAndTheGameStartsFromDefaults) {
  TempFolder folder;
  const std::string garbage = "{\"version\":1,\"entries\":{\"totalFruitThrown231219\":";
  WriteText(folder / "prefs.json", garbage);
  SetEveryStoredValue();

  TraceCapture trace;
  FilePreferenceStore store(folder.path());
  ScopedPlatformContext context(&store, nullptr);
  StaticData::LoadData();
  EXPECT_EQ(StaticData::totalFruitThrown, 0);
  EXPECT_EQ(StaticData::bestHeight_SHORT, 0);
  EXPECT_FALSE(StaticData::tutorialShown);

  StaticData::totalFruitThrown = 5;
  StaticData::SaveData();

  // The bad file is still there, untouched, beside the new one.
  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadText(kept[0]), garbage);
  const auto fresh = nlohmann::json::parse(ReadText(folder / "prefs.json"));
  EXPECT_EQ(fresh["entries"]["totalFruitThrown231219"]["value"], 5);

  // One line tells the player's log where the old progress went.
  int mentions = 0;
  for (const std::string& line : trace.Logs())
    if (line.find(kept[0].filename().string()) != std::string::npos) ++mentions;
  EXPECT_EQ(mentions, 1);
}

TEST_F(SavedProgress, EverySaveIsTracedAsAFlush) {
  TempFolder folder;
  FilePreferenceStore store(folder.path());
  ScopedPlatformContext context(&store, nullptr);
  TraceCapture trace;
  StaticData::SaveData();
  StaticData::SaveData();
  EXPECT_EQ(trace.Lines("save").size(), 2u);
}

}  // namespace
}  // namespace tt
