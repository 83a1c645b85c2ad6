/*
 * Drives the preference stores through their public calls and checks the values read back, the
 * files in the folder, and the captured logs and trace lines. One parameterised group holds the
 * memory and the file store to the same reading, refusal and tracing rules; the other tests cover
 * change tracking, exact round trips, damaged files and entries, failed writes and an unusable
 * folder. A file store loads while it is constructed, so tests of loading plant the file and start
 * the capture first. To see what reached the disk, they open another store on the same folder.
 */
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files/atomic_write.h"
#include "platform/prefs/file_preference_store.h"
#include "platform/prefs/memory_preference_store.h"
#include "support/prefs_test_support.h"

namespace tt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using testing_support::FolderNames;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::TraceCapture;
using testing_support::WriteText;

// Has to match the time in PinnedClock: hour 6, minute 45 and second 12 give 064512. Change both
// together.
constexpr char kStamp[] = "20261223T064512Z";

// Pins the time so that the name of a file set aside as corrupt can be predicted.
SaveFileOptions PinnedClock() {
  SaveFileOptions options;
  options.clock = [] {
    using namespace std::chrono;
    return sys_days{year{2026} / 12 / 23} + hours{6} + minutes{45} + seconds{12};
  };
  return options;
}

// The same reading rules hold for every store.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path&)> make;
  // Gives the "file" value expected in a save trace line. It is a function because the path
  // depends on the temporary folder of the running test.
  std::function<std::string(const std::filesystem::path&)> traceFile;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreKind. Failures then show the name instead of raw bytes.
void PrintTo(const StoreKind& c, std::ostream* out) {
  *out << c.name;
}

class AnyPreferenceStore : public ::testing::TestWithParam<StoreKind> {
 protected:
  TempFolder folder_;
  // Must stay declared after folder_: members are initialised in order, so the folder exists when
  // make gets its path, and the store is destroyed before the folder.
  std::unique_ptr<PreferenceStore> store_ = GetParam().make(folder_.path());
};

TEST_P(AnyPreferenceStore, KeyOfAnotherTypeReadsAsAbsent) {
  EXPECT_EQ(store_->GetInt("k", 3), 3);
  store_->SetInt("k", 5);
  EXPECT_EQ(store_->GetInt("k", 0), 5);
  // No conversion between types: the key holds the int 5, yet the float read gives the fallback
  // 1.5 and not 5.0.
  EXPECT_EQ(store_->GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(store_->GetString("k", "fallback"), "fallback");

  // Setting a key with another type replaces the old entry, so the int 5 is gone and the next
  // GetInt returns its fallback 9.
  store_->SetString("k", "now text");
  EXPECT_EQ(store_->GetInt("k", 9), 9);
  EXPECT_EQ(store_->GetString("k", ""), "now text");
}

TEST_P(AnyPreferenceStore, RefusesNonFiniteFloatsAndKeepsThePreviousValue) {
  TraceCapture capture;
  store_->SetFloat("volume", 0.5f);
  // Each refused value logs once, so NaN and infinity together make the two logs expected below,
  // while 0.5 stays readable.
  store_->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  store_->SetFloat("volume", std::numeric_limits<float>::infinity());
  EXPECT_EQ(store_->GetFloat("volume", 1.0f), 0.5f);
  EXPECT_THAT(capture.Logs(), SizeIs(2));
}

TEST_P(AnyPreferenceStore, EveryFlushIsTracedOnce) {
  TraceCapture capture;
  store_->SetInt("level", 2);
  store_->Flush();
  store_->Flush();  // nothing changed, still one line
  const auto saves = capture.Lines("save");
  ASSERT_THAT(saves, SizeIs(2));
  for (const auto& line : saves) {
    EXPECT_EQ(line["file"], GetParam().traceFile(folder_.path()));
    EXPECT_EQ(line["ok"], true);
  }
}

// The last function names the test instances, so each kind's name may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, AnyPreferenceStore,
    ::testing::Values(StoreKind{"Memory",
                                [](const auto&) { return std::make_unique<MemoryPreferenceStore>(); },
                                [](const auto&) { return std::string("memory"); }},
                      StoreKind{"File",
                                [](const auto& dir) { return std::make_unique<FilePreferenceStore>(dir); },
                                [](const auto& dir) { return (dir / "prefs.json").string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoryPreferenceStore, CountsFlushesAndTracksChanges) {
  MemoryPreferenceStore store;
  EXPECT_FALSE(store.Dirty());
  store.SetFloat("volume", 0.0f);
  EXPECT_TRUE(store.Dirty());
  store.Flush();
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(store.FlushCount(), 1);

  store.SetFloat("volume", 0.0f);
  EXPECT_FALSE(store.Dirty()) << "the same value again is no change";
  store.SetFloat("volume", -0.0f);
  EXPECT_TRUE(store.Dirty()) << "-0 differs from 0 and must be saved";
  // Checks the sign bit because -0.0f == 0.0f is true, so a plain comparison would pass even if
  // the sign had been lost.
  EXPECT_TRUE(std::signbit(*store.Values().Find<float>("volume")));
  store.Flush();
  EXPECT_EQ(store.FlushCount(), 2);
}

TEST(FilePreferenceStore, RoundTripsEveryValueExactly) {
  // Values that careless number formatting would damage: 0.1 and 1/3 have no exact binary form,
  // 16777216 is 2^24, where neighbouring floats start to lie 2 apart, and the last one differs
  // from 1 in a single bit.
  const float floats[] = {0.1f,
                          1.0f / 3.0f,
                          -0.0f,
                          16777216.0f,
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          std::nextafter(1.0f, 2.0f)};
  const std::int32_t ints[] = {0, -1, 350, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()};
  const std::string strings[] = {"", "Größe äöü ÄÖÜ ß", "🍔 stack", "quote \" back \\ nl \n tab \t nul-free"};

  TempFolder folder;
  {
    // The inner scope ends this store before the next one opens, so the values read below come
    // from the file.
    FilePreferenceStore store(folder.path());
    for (std::size_t i = 0; i < std::size(floats); ++i)
      store.SetFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(ints); ++i)
      store.SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i)
      store.SetString("s" + std::to_string(i), strings[i]);
    store.SetString("Schlüssel", "Wert");
    store.Flush();
    EXPECT_FALSE(store.Dirty());
  }

  FilePreferenceStore reopened(folder.path());
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    const float back = reopened.GetFloat("f" + std::to_string(i), 42.0f);
    // Compares bit patterns, since == would accept 0 in place of -0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
  }
  for (std::size_t i = 0; i < std::size(ints); ++i)
    EXPECT_EQ(reopened.GetInt("i" + std::to_string(i), 7), ints[i]);
  for (std::size_t i = 0; i < std::size(strings); ++i) {
    EXPECT_EQ(reopened.GetString("s" + std::to_string(i), "absent"), strings[i]);
  }
  EXPECT_EQ(reopened.GetString("Schlüssel", ""), "Wert");

  const auto document = nlohmann::json::parse(ReadText(folder / "prefs.json"));
  EXPECT_EQ(document["version"], 1);
  EXPECT_EQ(document["entries"]["i2"], (nlohmann::json{{"type", "int"}, {"value", 350}}));
  EXPECT_EQ(document["entries"]["s1"]["type"], "string");
  EXPECT_EQ(document["entries"]["f0"]["type"], "float");
  // Widened to a double, 0.1f would print as 0.10000000149011612, so the writer has to shorten it
  // while still giving back the same float.
  EXPECT_EQ(document["entries"]["f0"]["value"].dump(), "0.1");  // the float's shortest form
}

TEST(FilePreferenceStore, FirstStartCreatesAPrivateFolderAndUsesDefaults) {
  TempFolder folder;
  const auto dataDir = folder / "share" / "tottertop";
  TraceCapture capture;
  FilePreferenceStore store(dataDir);

  EXPECT_TRUE(std::filesystem::is_directory(dataDir));
  // owner_all is mode 0700: the new folder is closed to group and others.
  EXPECT_EQ(std::filesystem::status(dataDir).permissions(), std::filesystem::perms::owner_all);
  EXPECT_EQ(store.GetFloat("volume", 0.8f), 0.8f);
  // A missing file is a normal first start and not a fault, so nothing is logged.
  EXPECT_THAT(capture.Logs(), ElementsAre());

  store.SetInt("level", 1);
  store.Flush();
  EXPECT_THAT(FolderNames(dataDir), ElementsAre("prefs.json"));
}

struct CorruptCase {
  const char* name;
  std::string content;
  // A fragment that the single log line must contain, so each case proves it was refused for its
  // own reason and not for some other one.
  const char* reason;
};
void PrintTo(const CorruptCase& c, std::ostream* out) {
  *out << c.name;
}

class FilePreferenceStoreCorrupt : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(FilePreferenceStoreCorrupt, KeepsTheFileAsideAndStartsFromDefaults) {
  TempFolder folder;
  WriteText(folder / "prefs.json", GetParam().content);
  // Starts before the store is made, because the log about the bad file is written during
  // construction.
  TraceCapture capture;

  FilePreferenceStore store(folder.path(), PinnedClock());
  EXPECT_EQ(store.GetString("a", "default"), "default");
  const std::string aside = std::string("prefs.json.corrupt-") + kStamp;
  ASSERT_THAT(capture.Logs(), SizeIs(1));
  EXPECT_THAT(capture.Logs()[0], HasSubstr(GetParam().reason));
  EXPECT_THAT(capture.Logs()[0], HasSubstr((folder / aside).string()));

  store.SetString("a", "fresh");
  // Saving puts a new prefs.json next to the file set aside; it must neither overwrite nor remove
  // that copy, whose content is compared with the original below.
  store.Flush();
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("prefs.json", aside));
  EXPECT_EQ(ReadText(folder / aside), GetParam().content);
  EXPECT_EQ(FilePreferenceStore(folder.path()).GetString("a", ""), "fresh");
}

// The brackets balance, so the text is valid JSON and its depth is the reason to refuse it.
// Nested(40) puts 40 lists inside three objects, 43 levels in all.
std::string Nested(int depth) {
  return R"({"version":1,"entries":{"a":{"type":"string","value":)" + std::string(depth, '[') +
         std::string(depth, ']') + "}}}";
}

// TooBig is well-formed as well: its 1 << 20 letters alone are 1048576 bytes, and the JSON around
// them pushes the file over the limit.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, FilePreferenceStoreCorrupt,
    ::testing::Values(CorruptCase{"NotJson", "{\"version\":1,\"entries\":{\"a\":", "is not valid JSON"},
                      CorruptCase{"UnknownVersion", R"({"version":2,"entries":{}})", "unknown version 2"},
                      CorruptCase{"VersionAsText", R"({"version":"1","entries":{}})", "no version number"},
                      CorruptCase{"EntriesAsList", R"({"version":1,"entries":[]})", R"(no "entries" object)"},
                      CorruptCase{"NotAnObject", R"([{"version":1}])", "is not a JSON object"},
                      CorruptCase{"TooDeep", Nested(40), "nests deeper than"},
                      CorruptCase{"TooBig",
                                  R"({"version":1,"entries":{"a":{"type":"string","value":")" +
                                      std::string(1 << 20, 'x') + "\"}}}",
                                  "larger than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilePreferenceStore, BadEntryCostsOnlyItsOwnKey) {
  // Must list exactly the bad entries of the file below, because the number of logs is compared
  // with the size of this array.
  const char* badKeys[] = {"unknown_type",  "int_too_big",   "int_too_small",    "int_fraction",
                           "float_too_big", "float_as_text", "string_as_number", "not_an_object",
                           "no_value",      "type_not_text"};
  TempFolder folder;
  // The good entries sit right beside the bad ones: 2147483647 loads and 2147483648 does not. 1e39
  // fits a double but exceeds the largest float, about 3.4e38. A whole number is accepted for a
  // float, as with 3, but a fraction is refused for an int.
  WriteText(folder / "prefs.json", R"({"version":1,"entries":{
    "good_float": {"type":"float","value":0.25},
    "good_int_max": {"type":"int","value":2147483647},
    "good_int_min": {"type":"int","value":-2147483648},
    "good_string": {"type":"string","value":"ok"},
    "good_float_from_int": {"type":"float","value":3},
    "unknown_type": {"type":"bool","value":true},
    "int_too_big": {"type":"int","value":2147483648},
    "int_too_small": {"type":"int","value":-2147483649},
    "int_fraction": {"type":"int","value":1.5},
    "float_too_big": {"type":"float","value":1e39},
    "float_as_text": {"type":"float","value":"0.5"},
    "string_as_number": {"type":"string","value":5},
    "not_an_object": 7,
    "no_value": {"type":"int"},
    "type_not_text": {"type":1,"value":1}}})");
  TraceCapture capture;
  FilePreferenceStore store(folder.path());

  EXPECT_EQ(store.GetFloat("good_float", 0), 0.25f);
  EXPECT_EQ(store.GetInt("good_int_max", 0), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store.GetInt("good_int_min", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetString("good_string", ""), "ok");
  EXPECT_EQ(store.GetFloat("good_float_from_int", 0), 3.0f);

  const auto logs = capture.Logs();
  ASSERT_THAT(logs, SizeIs(std::size(badKeys)));
  for (std::size_t i = 0; i < std::size(badKeys); ++i) {
    const std::string key = badKeys[i];
    // Reads the key as all three types, so a bad entry that was kept under a different type would
    // show up.
    EXPECT_EQ(store.GetInt(key, -7), -7) << key;
    EXPECT_EQ(store.GetFloat(key, -7.0f), -7.0f) << key;
    EXPECT_EQ(store.GetString(key, "fallback"), "fallback") << key;
    // Problems arrive in key order, not in this list's order.
    EXPECT_EQ(std::count_if(
                  logs.begin(), logs.end(),
                  [&](const std::string& log) { return log.find("\"" + key + "\"") != std::string::npos; }),
              1)
        << key;
  }
  // No copy is set aside here: a bad entry does not condemn the whole file, unlike the damage in
  // the corrupt cases.
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("prefs.json"));
}

TEST(FilePreferenceStore, FailedFlushKeepsTheOldFileAndRetries) {
  TempFolder folder;
  const auto file = folder / "prefs.json";
  {
    FilePreferenceStore first(folder.path());
    first.SetInt("level", 1);
    first.Flush();
  }
  // Taken before the failing store exists, to prove that the failed save leaves the old file
  // unchanged byte for byte.
  const std::string saved = ReadText(file);

  bool failing = true;
  SaveFileOptions options;
  // Returning true makes that step fail. The flag is captured by reference, so the test can end
  // the failure later without building a new store.
  options.fault = [&](SaveStep step) { return failing && step == SaveStep::kWrite; };
  FilePreferenceStore store(folder.path(), options);
  TraceCapture capture;
  store.SetInt("level", 2);
  store.Flush();

  EXPECT_EQ(ReadText(file), saved);
  EXPECT_TRUE(store.Dirty());
  ASSERT_THAT(capture.Logs(), SizeIs(1));
  EXPECT_THAT(capture.Logs()[0], HasSubstr("will retry"));

  // Nothing is set between the two flushes. The second one writes level 2 only because the failed
  // save left the store dirty.
  failing = false;
  store.Flush();
  EXPECT_FALSE(store.Dirty());
  EXPECT_EQ(FilePreferenceStore(folder.path()).GetInt("level", 0), 2);

  const auto saves = capture.Lines("save");
  ASSERT_THAT(saves, SizeIs(2));
  EXPECT_EQ(saves[0]["ok"], false);
  EXPECT_EQ(saves[1]["ok"], true);
  EXPECT_EQ(saves[1]["failed"], 1);  // the trace counts the failures the log speaks of only once
}

TEST(FilePreferenceStore, UnusableFolderRunsOnDefaultsAndTouchesNothing) {
  TempFolder folder;
  WriteText(folder / "data", "not a folder");
  TraceCapture capture;

  // The path names a regular file, so the store can neither use it as a folder nor create one
  // there.
  FilePreferenceStore store(folder / "data");
  EXPECT_EQ(store.GetInt("level", 4), 4);
  store.SetInt("level", 5);
  EXPECT_EQ(store.GetInt("level", 4), 5) << "the session still works in memory";
  store.Flush();

  // at(0) throws when there is no entry, so a missing trace line or log fails the test instead of
  // reading past the end.
  EXPECT_EQ(capture.Lines("save").at(0)["ok"], false);
  EXPECT_THAT(capture.Logs().at(0), HasSubstr("is not a folder"));
  EXPECT_EQ(ReadText(folder / "data"), "not a folder");
  // The folder still holds just the original file: no temporary file, no prefs.json and no copy
  // set aside.
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("data"));
}

}  // namespace
}  // namespace tt
