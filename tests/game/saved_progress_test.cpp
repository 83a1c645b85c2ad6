// Saved progress: the ten stored keys, their order, their defaults, and loading what a real file holds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "core/current_game.h"
#include "core/static_data.h"
#include "core/thrown_food_tracker.h"
#include "platform/platform_context.h"
#include "platform/prefs/file_preference_store.h"
#include "platform/prefs/memory_preference_store.h"
#include "support/progress.h"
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
  // Every third mark, from index 0 on, is a and the rest are b: Pattern('1', '0') starts 100100
  // and holds 21 ones among its 63 marks.
  for (int i = 0; i < ThrownFoodTracker::kKinds; ++i)
    s += (i % 3 == 0) ? a : b;
  return s;
}

// Each value differs from what a first start gives, so a key that is skipped on saving or loading
// shows up. The floats need all their digits to come back exactly, and the fruit count is the
// largest 32-bit signed integer.
void SetEveryStoredValue() {
  testing::SetProgress({.audioOn = true,
                        .language = "German",
                        .tutorialShown = true,
                        .endlessModeExplained = true,
                        .bestHeight_SHORT = 3.14159274f,
                        .bestHeight_LONG = 0.1f,
                        .bestHeight_ENDLESS = 123.456f,
                        .totalFruitThrown = 2147483647,
                        .totalGamesPlayed = 49,
                        .reduceMotion = true});
  // The thrown kinds live in the tracker's own table, not among the fields set above.
  ThrownFoodTracker::SetThrownFoodString(Pattern('1', '0'));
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
  // There is nothing to write out; only the place of the flush among the other calls matters.
  void Flush() override { journal.push_back("flush"); }

  // Mutable because the getters are const and still have to note their calls. It is public so that
  // a test can clear it between a save and a load.
  mutable std::vector<std::string> journal;

 private:
  // Does the real storing, so a get after a set returns the stored value and not just the
  // fallback.
  MemoryPreferenceStore values_;
};

// Progress is static and outlives a test, so it is reset on both sides: before, against what
// earlier tests left, and after, so that nothing leaks into later ones.
class SavedProgress : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }
};

TEST_F(SavedProgress, EveryKeyEndsInTheSuffixThePlayersFilesHave) {
  // Written out here on purpose: a changed suffix would make every saved progress look like a first start.
  EXPECT_EQ(StaticData::Key("tutorialShown"), "tutorialShown231219");
}

// The ten keys of the progress in their order, then the later reduced-motion choice.
TEST_F(SavedProgress, SavesTheKeysInOrderThenFlushesAndLoadsThemInTheSameOrder) {
  // Declared before the context that points to it, so it is destroyed after it. The tests below
  // keep the same order.
  JournalStore store;
  ScopedPlatformContext context(&store, nullptr);
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"float", StaticData::Key("bestHeight_SHORT")},   {"float", StaticData::Key("bestHeight_LONG")},
      {"float", StaticData::Key("bestHeight_ENDLESS")}, {"int", StaticData::Key("totalGamesPlayed")},
      {"int", StaticData::Key("totalFruitThrown")},     {"string", StaticData::Key("typesOfFruitThrown")},
      {"int", StaticData::Key("tutorialShown")},        {"int", StaticData::Key("endlessModeExplained")},
      {"string", StaticData::Key("language")},          {"int", StaticData::Key("audioOn")},
      {"int", StaticData::Key("reduceMotion")},
  };
  // Both expected journals come from the one list of keys, so saving and loading are held to the
  // same order. Only the save ends in a flush.
  std::vector<std::string> saves, loads;
  for (const auto& [type, key] : keys) {
    saves.push_back("set " + type + " " + key);
    loads.push_back("get " + type + " " + key);
  }
  saves.push_back("flush");

  StaticData::SaveData();
  // Comparing the whole journal also catches an extra, missing or repeated call, not just a wrong
  // order.
  EXPECT_EQ(store.journal, saves);
  store.journal.clear();
  StaticData::LoadData();
  EXPECT_EQ(store.journal, loads);
}

TEST_F(SavedProgress, RoundTripThroughTheFileStoreRestoresEverythingExactly) {
  TempFolder folder;
  SetEveryStoredValue();
  // Taken before the reset below, which must not be able to change what the loaded table is
  // compared with.
  const std::string thrown = ThrownFoodTracker::GetThrownFoodsString();
  {
    // The block ends the first store's life before the folder is opened again, so the values can
    // only come back through the file.
    FilePreferenceStore store(folder.path());
    ScopedPlatformContext context(&store, nullptr);
    StaticData::SaveData();
  }
  // Clears the values in memory; otherwise the expectations could pass on what was set above
  // without any load.
  testing::ResetSharedState();
  FilePreferenceStore reopened(folder.path());  // as the next run would open it
  ScopedPlatformContext context(&reopened, nullptr);
  StaticData::LoadData();

  // Compared for exact equality on purpose: a file that rounded 0.1f or 123.456f to a neighbouring
  // float would fail here.
  EXPECT_EQ(StaticData::BestHeight(GameMode::Short).value(), 3.14159274f);
  EXPECT_EQ(StaticData::BestHeight(GameMode::Long).value(), 0.1f);
  EXPECT_EQ(StaticData::BestHeight(GameMode::Endless).value(), 123.456f);
  EXPECT_EQ(StaticData::TotalGamesPlayed(), 49);
  EXPECT_EQ(StaticData::TotalFruitThrown(), 2147483647);
  EXPECT_EQ(ThrownFoodTracker::GetThrownFoodsString(), thrown);
  EXPECT_TRUE(StaticData::TutorialShown());
  EXPECT_TRUE(StaticData::EndlessModeExplained());
  EXPECT_EQ(StaticData::Language(), "German");
  EXPECT_TRUE(StaticData::AudioOn());
  EXPECT_TRUE(StaticData::ReduceMotion());

  // The file says what it holds, key by key, with the stored types.
  const auto file = nlohmann::json::parse(ReadText(folder / "prefs.json"));
  const auto& entries = file["entries"];
  // Ten keys of the progress and the reduced-motion choice.
  EXPECT_EQ(entries.size(), 11u);
  EXPECT_EQ(entries[StaticData::Key("tutorialShown")]["type"], "int");
  // Flags are stored as integers, so true is written as 1 and not as a JSON boolean.
  EXPECT_EQ(entries[StaticData::Key("tutorialShown")]["value"], 1);
  EXPECT_EQ(entries[StaticData::Key("typesOfFruitThrown")]["value"], thrown);
  EXPECT_EQ(entries[StaticData::Key("bestHeight_ENDLESS")]["type"], "float");
}

TEST_F(SavedProgress, FirstStartOnAnEmptyFolderGivesTheDefaults) {
  TempFolder folder;
  // Starts from values that are not the defaults, so each default found below was put there by the
  // load.
  SetEveryStoredValue();
  ThrownFoodTracker::thrownFoods.fill("0");  // as at process start; an empty stored list keeps it
  // Neither of the two nested folders exists, so the store has to cope with a missing path and not
  // just a missing file.
  FilePreferenceStore store(folder / "never-made" / "tottertop");
  ScopedPlatformContext context(&store, nullptr);
  StaticData::LoadData();

  EXPECT_EQ(StaticData::BestHeight(GameMode::Short).value(), 0);
  EXPECT_EQ(StaticData::BestHeight(GameMode::Long).value(), 0);
  EXPECT_EQ(StaticData::BestHeight(GameMode::Endless).value(), 0);
  EXPECT_EQ(StaticData::TotalGamesPlayed(), 0);
  EXPECT_EQ(StaticData::TotalFruitThrown(), 0);
  // These zeros come from the fill above, not from the load, which leaves the table alone when
  // nothing is stored.
  EXPECT_EQ(ThrownFoodTracker::GetThrownFoodsString(), std::string(63, '0'));
  EXPECT_FALSE(StaticData::TutorialShown());
  EXPECT_FALSE(StaticData::EndlessModeExplained());
  EXPECT_FALSE(StaticData::AudioOn());
  EXPECT_FALSE(StaticData::ReduceMotion()) << "without a stored choice the effects are on";
  // Asserted, not just expected, because the next line reads the value inside the optional.
  ASSERT_TRUE(StaticData::Language().has_value()) << "a load always sets the language";
  EXPECT_EQ(*StaticData::Language(), "");
}

TEST_F(SavedProgress, AFlagIsTrueOnlyForAStoredOne) {
  struct Case {
    const char* stored;
    bool expected;
  };
  // Only the integer 1 counts as true. Other integers, 2 and -1 included, are false, and so is a 1
  // stored under another type.
  const Case cases[] = {{"int 1", true},   {"int 0", false},   {"int 2", false},
                        {"int -1", false}, {"float 1", false}, {"string 1", false}};
  for (const char* flag : {"tutorialShown", "endlessModeExplained", "audioOn"}) {
    for (const Case& c : cases) {
      MemoryPreferenceStore store;
      const std::string key = StaticData::Key(flag);
      const std::string stored = c.stored;
      // The two rows of another type are matched whole; for the rest, substr(4) cuts off "int ",
      // so "int -1" is stored as -1.
      if (stored == "float 1") {
        store.SetFloat(key, 1.0f);
      } else if (stored == "string 1") {
        store.SetString(key, "1");
      } else {
        store.SetInt(key, std::stoi(stored.substr(4)));
      }
      ScopedPlatformContext context(&store, nullptr);
      // All three flags start as the opposite of the expected result, so a load that left the flag
      // untouched would fail. For "int 1" they start false, for the other rows true.
      testing::SetProgress(
          {.audioOn = !c.expected, .tutorialShown = !c.expected, .endlessModeExplained = !c.expected});
      StaticData::LoadData();
      const bool loaded = std::string(flag) == "tutorialShown"          ? StaticData::TutorialShown()
                          : std::string(flag) == "endlessModeExplained" ? StaticData::EndlessModeExplained()
                                                                        : StaticData::AudioOn();
      EXPECT_EQ(loaded, c.expected) << flag << " stored as " << c.stored;
    }
  }
}

TEST_F(SavedProgress, StoredThrownKindsFillTheTableAndTheKeysAfterThemAreStillRead) {
  // The mark x appears in no stored value, so any place the load did not overwrite can be
  // recognised.
  const std::string before = Pattern('x', '0');  // what the table holds before the load
  struct Case {
    const char* name;
    std::string stored;
    std::string expected;
    int logLines;
  };
  const std::string exact = Pattern('1', '0');
  // Seven marks more than the table has room for; the surplus is dropped without a log line.
  const std::string seventy = Pattern('0', '1') + "1111111";
  // A short list replaces only the places it covers and logs one line. With ten marks stored, the
  // table reads 1101100111 and then goes on with the old 00x00x from index 10.
  const Case cases[] = {
      {"63 characters", exact, exact, 0},
      {"70 characters", seventy, seventy.substr(0, 63), 0},
      {"10 characters", "1101100111", "1101100111" + before.substr(10), 1},
      {"empty", "", before, 0},
      {"other marks", std::string(63, '7'), std::string(63, '7'), 0},
  };
  for (const Case& c : cases) {
    MemoryPreferenceStore store;
    store.SetString(StaticData::Key("typesOfFruitThrown"), c.stored);
    // These four keys are read after the thrown kinds, so they show that a list of the wrong
    // length does not cut the load short. Their values in memory are set to something else below.
    store.SetInt(StaticData::Key("tutorialShown"), 1);
    store.SetInt(StaticData::Key("endlessModeExplained"), 1);
    store.SetString(StaticData::Key("language"), "German");
    store.SetInt(StaticData::Key("audioOn"), 1);
    ScopedPlatformContext context(&store, nullptr);
    // The table is static, so without this each case would start from the result of the one
    // before.
    ThrownFoodTracker::SetThrownFoodString(before);
    testing::SetProgress({.audioOn = false,
                          .language = testing::kNoLanguage,
                          .tutorialShown = false,
                          .endlessModeExplained = false});

    // Started after the setup, so that the count holds only what the load logs.
    TraceCapture trace;
    StaticData::LoadData();

    EXPECT_EQ(ThrownFoodTracker::GetThrownFoodsString(), c.expected) << c.name;
    EXPECT_EQ(static_cast<int>(trace.Logs().size()), c.logLines) << c.name;
    EXPECT_TRUE(StaticData::TutorialShown() && StaticData::EndlessModeExplained() && StaticData::AudioOn())
        << c.name;
    EXPECT_EQ(StaticData::Language(), "German") << c.name;
  }
}

TEST_F(SavedProgress, ACorruptFileIsKeptAsideAndTheGameStartsFromDefaults) {
  TempFolder folder;
  // Breaks off right after the colon, as a half-written file would, so it cannot be parsed as
  // JSON.
  const std::string garbage = "{\"version\":1,\"entries\":{\"" + StaticData::Key("totalFruitThrown") + "\":";
  WriteText(folder / "prefs.json", garbage);
  SetEveryStoredValue();

  // Capturing starts before the store is made, so the line about the bad file is caught whether it
  // is logged on opening or on loading.
  TraceCapture trace;
  FilePreferenceStore store(folder.path());
  ScopedPlatformContext context(&store, nullptr);
  StaticData::LoadData();
  EXPECT_EQ(StaticData::TotalFruitThrown(), 0);
  EXPECT_EQ(StaticData::BestHeight(GameMode::Short).value(), 0);
  EXPECT_FALSE(StaticData::TutorialShown());

  // Saving after the failed load must write a new prefs.json without touching the copy set aside.
  testing::SetProgress({.totalFruitThrown = 5});
  StaticData::SaveData();

  // The bad file is still there, untouched, beside the new one.
  std::vector<std::filesystem::path> kept;
  // Only the start of the kept file's name is fixed, so the folder is searched for it.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) kept.push_back(entry.path());
  // Exactly one copy, asserted because kept[0] is read from here on.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadText(kept[0]), garbage);
  const auto fresh = nlohmann::json::parse(ReadText(folder / "prefs.json"));
  EXPECT_EQ(fresh["entries"][StaticData::Key("totalFruitThrown")]["value"], 5);

  // One line tells the player's log where the old progress went.
  int mentions = 0;
  // Looks for the kept file's actual name, so a message that only reported a bad file would not
  // count.
  for (const std::string& line : trace.Logs())
    if (line.find(kept[0].filename().string()) != std::string::npos) ++mentions;
  EXPECT_EQ(mentions, 1);
}

// Nothing changes between the two saves, yet both must leave a line: a save is not skipped because
// the values are the same.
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
