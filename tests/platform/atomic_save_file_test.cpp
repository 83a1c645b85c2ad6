/*
 * Checks how save files are written, read back and recovered, using real files in temporary
 * folders. The lower layers come first: replacing a file atomically, clearing leftover
 * temporaries, measuring JSON nesting and reading with a size cap. The JSON save file is then
 * tested on top, where the outcome of Load decides whether a later Save may write. Bad content is
 * moved aside and saving goes on, while a path that cannot be read blocks saving. Failures and
 * time are injected through a hook asked at the steps of a save and through a replaceable clock,
 * so disk errors and stamped names are repeatable.
 */
#include <sys/stat.h>

#include <chrono>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files/atomic_write.h"
#include "platform/files/capped_read.h"
#include "platform/files/json_depth.h"
#include "platform/files/json_save_file.h"
#include "platform/files/utc_time.h"
#include "support/prefs_test_support.h"

namespace tt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::FolderNames;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::TraceCapture;
using testing_support::WriteText;

// sys_days is midnight UTC, so the result does not depend on the time zone of the machine.
WallTime At(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
  using namespace std::chrono;
  return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

// The time and the text below are the same instant and must change together: 2026-12-23 06:45:12
// becomes 20261223T064512Z.
const WallTime kStampTime = At(2026, 12, 23, 6, 45, 12);
constexpr char kStamp[] = "20261223T064512Z";

struct FaultCase {
  const char* name;
  SaveStep step;
  bool newContentInPlace;  // only the folder sync comes after the rename
};
// GoogleTest finds this function through the type of its argument and prints the name in failure
// messages, instead of the bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

class AtomicWriteFault : public ::testing::TestWithParam<FaultCase> {};

// An empty result means success, which is why the plain saves are wrapped in ASSERT_FALSE or
// EXPECT_FALSE.
TEST_P(AtomicWriteFault, FailedStepLeavesOneCompleteFileAndNoTemporary) {
  TempFolder folder;
  const auto file = folder / "f.json";
  ASSERT_FALSE(WriteFileAtomically(file, "old"));

  const SaveStep failing = GetParam().step;
  // Returning true makes that step fail; the hook lets the other steps through, so the failure
  // comes at exactly one point.
  auto error = WriteFileAtomically(file, "new", [&](SaveStep step) { return step == failing; });
  ASSERT_TRUE(error.has_value());
  EXPECT_THAT(*error, HasSubstr(folder.path().string()));
  // An error does not prove that the old content is still there: when syncing the folder fails,
  // the rename has already put "new" in place.
  EXPECT_EQ(ReadText(file), GetParam().newContentInPlace ? "new" : "old");
  // The whole folder is listed, so a temporary left under any name would show up.
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("f.json"));

  EXPECT_FALSE(WriteFileAtomically(file, "again"));
  EXPECT_EQ(ReadText(file), "again");
}

// The lambda's result becomes part of the test name, so the case names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryStep, AtomicWriteFault,
                         ::testing::Values(FaultCase{"CreateTemp", SaveStep::kCreateTemp, false},
                                           FaultCase{"Write", SaveStep::kWrite, false},
                                           FaultCase{"SyncFile", SaveStep::kSyncFile, false},
                                           FaultCase{"Rename", SaveStep::kRename, false},
                                           FaultCase{"SyncFolder", SaveStep::kSyncFolder, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicWrite, WhateverSitsAtAnOldTemporaryNameNeverBlocksASave) {
  TempFolder folder;
  const auto file = folder / "f.json";
  const auto old = TemporaryPrefixFor(file);
  // A folder with something in it can neither be opened for writing nor replaced by a plain file,
  // so the save has to work under a different temporary name and leave this one as it is.
  std::filesystem::create_directory(old);
  WriteText(old / "inside", "keep");

  EXPECT_FALSE(WriteFileAtomically(file, "new"));
  EXPECT_EQ(ReadText(file), "new");
  EXPECT_EQ(ReadText(old / "inside"), "keep");
}

TEST(AtomicWrite, SavesArePrivateAndOtherFilesFollowTheUmask) {
  TempFolder folder;
  // The umask can be read through this call only by setting it, so the old value is kept and put
  // back before files are written.
  const mode_t before = ::umask(027);
  // The umask is read once per process, so this checks against what it was then, not 027.
  const unsigned shared = ModeFor(FileAccess::kShared);
  ::umask(before);
  // The exact mode depends on the umask of the test run, so only fixed bits are checked: the owner
  // can read and write, and nobody can execute. A mode of 0644 would pass.
  EXPECT_EQ(shared & 0600, 0600u);
  EXPECT_EQ(shared & 0111, 0u);
  // Without an access argument the file is private, which the 0600 below confirms. The {} in the
  // next calls is an empty fault hook.
  ASSERT_FALSE(WriteFileAtomically(folder / "save", "x"));
  ASSERT_FALSE(WriteFileAtomically(folder / "picture", "x", {}, FileAccess::kShared));
  // Replacing keeps the rule too: the mode comes with the new file, not from the old one.
  ASSERT_FALSE(WriteFileAtomically(folder / "picture", "y", {}, FileAccess::kShared));
  struct stat save {
  }, picture{};
  ASSERT_EQ(::stat((folder / "save").c_str(), &save), 0);
  ASSERT_EQ(::stat((folder / "picture").c_str(), &picture), 0);
  // st_mode also holds the file type, so the mask keeps just the permission bits.
  EXPECT_EQ(save.st_mode & 0777, 0600u);
  EXPECT_EQ(picture.st_mode & 0777, shared);
}

TEST(AtomicWrite, StaleTemporariesOfAnyKindGoWithoutFollowingLinks) {
  TempFolder folder;
  TempFolder outside;
  const auto file = folder / "f.json";
  const std::string prefix = TemporaryPrefixFor(file).filename().string();
  WriteText(file, "saved");
  WriteText(outside / "precious", "keep");
  WriteText(folder / (prefix + "-aB3dE9"), "half a sa");
  WriteText(folder / prefix, "an older kind of temporary");
  std::filesystem::create_directory(folder / (prefix + "-dir"));
  // A recursive delete that followed this link would empty the other folder; the link itself has
  // to go and its target has to stay.
  std::filesystem::create_directory_symlink(outside.path(), folder / (prefix + "-dir") / "link");
  std::filesystem::create_symlink(outside / "precious", folder / (prefix + "-link"));
  ASSERT_EQ(::mkfifo((folder / (prefix + "-fifo")).c_str(), 0600), 0);
  WriteText(folder / "g.json.tmp-x", "another file's");

  // The five are the suffixed file, the bare prefix, the folder, the link and the fifo. The link
  // inside the folder goes with it and is not counted, and g.json.tmp-x stays because it has the
  // prefix of a different save.
  EXPECT_EQ(RemoveStaleTemporaries(file).size(), 5u);
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("f.json", "g.json.tmp-x"));
  EXPECT_THAT(FolderNames(outside.path()), ElementsAre("precious"));
  EXPECT_EQ(ReadText(outside / "precious"), "keep");
  EXPECT_TRUE(RemoveStaleTemporaries(file).empty());
}

// The result is the deepest point reached, not the number of brackets: "[[1],[2]]" goes 1, 2, 1,
// 2, 1, 0 and gives 2.
TEST(JsonNestingDepth, CountsBracketsOutsideStrings) {
  struct Case {
    std::string text;
    std::size_t depth;
  };
  const Case cases[] = {
      {"", 0},
      {"17", 0},
      {"[]", 1},
      {"[[1],[2]]", 2},
      {R"({"a":[{}]})", 3},
      {R"("[[[{{{")", 0},
      {R"(["\"[[[" ])", 1},    // an escaped quote does not end the string
      {R"(["\\",[[1]]])", 3},  // an escaped backslash does not escape the closing quote
      {"]]][", 1},             // stray closers never wrap below zero
  };
  for (const Case& c : cases)
    EXPECT_EQ(JsonNestingDepth(c.text, 32), c.depth) << c.text;
}

TEST(JsonNestingDepth, StopsJustPastTheLimit) {
  // Counting stops at limit + 1, so 33 means "deeper than 32" and not the real depth. A caller
  // must compare with the limit and not use the number as a measurement.
  EXPECT_EQ(JsonNestingDepth(std::string(1'000'000, '['), 32), 33u);
  // Exactly at the limit the depth is still reported as it is, and brackets that are never closed
  // count too.
  EXPECT_EQ(JsonNestingDepth(std::string(32, '{'), 32), 32u);
}

// The cap is inclusive: 64 bytes pass and 65 are too big. A missing file has its own status, so a
// caller can tell a first start from a file that is there but cannot be read.
TEST(ReadFileCapped, RefusesWhatIsNotASmallPlainFile) {
  TempFolder folder;
  WriteText(folder / "exact", std::string(64, 'x'));
  WriteText(folder / "over", std::string(65, 'x'));
  std::filesystem::create_directory(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);

  EXPECT_EQ(ReadFileCapped(folder / "exact", 64).status, ReadStatus::kOk);
  EXPECT_EQ(ReadFileCapped(folder / "exact", 64).bytes, std::string(64, 'x'));
  EXPECT_EQ(ReadFileCapped(folder / "over", 64).status, ReadStatus::kTooBig);
  EXPECT_EQ(ReadFileCapped(folder / "missing", 64).status, ReadStatus::kMissing);
  EXPECT_EQ(ReadFileCapped(folder / "folder", 64).status, ReadStatus::kUnreadable);
  // Would block forever without a non-blocking open.
  EXPECT_EQ(ReadFileCapped(folder / "fifo", 64).status, ReadStatus::kUnreadable);
}

// The shape check handed to Load: an empty string accepts the document, and any other text is the
// reason that appears in the log.
std::string MustBeObject(const nlohmann::json& document) {
  return document.is_object() ? "" : "is not an object";
}

// The small cap lets short strings cross it, and the fixed clock makes the name of a file set
// aside predictable. The nesting limit keeps its default, 32 as the cases below show.
SaveFileOptions SmallFileOptions() {
  SaveFileOptions options;
  options.maxBytes = 256;
  options.clock = [] { return kStampTime; };
  return options;
}

// The reason is a part of the expected log line, not the whole of it.
struct RefusedCase {
  const char* name;
  std::string content;
  const char* reason;
};
void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class JsonSaveFileRefuses : public ::testing::TestWithParam<RefusedCase> {};

// The bad file is renamed, not copied or deleted: its bytes reappear unchanged under the stamped
// name, and the original name is free for the next save.
TEST_P(JsonSaveFileRefuses, KeepsTheBadFileAsideAndStartsEmpty) {
  TempFolder folder;
  const auto file = folder / "f.json";
  WriteText(file, GetParam().content);
  TraceCapture capture;

  JsonSaveFile save(file, SmallFileOptions());
  EXPECT_FALSE(save.Load(MustBeObject).has_value());

  const auto aside = folder / (std::string("f.json.corrupt-") + kStamp);
  ASSERT_EQ(save.KeptAside(), aside);
  EXPECT_EQ(ReadText(aside), GetParam().content);
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_EQ(capture.Logs().size(), 1u);
  const std::string log = capture.Logs()[0];
  EXPECT_THAT(log, HasSubstr(GetParam().reason));
  EXPECT_THAT(log, HasSubstr(file.string()));
  EXPECT_THAT(log, HasSubstr(aside.string()));

  // Saving stays allowed because the bad content is already kept under another name, so a new file
  // overwrites nothing.
  ASSERT_TRUE(save.CanSave());
  ASSERT_TRUE(save.Save({{"fresh", true}}));
  EXPECT_EQ(nlohmann::json::parse(ReadText(file))["fresh"], true);
  EXPECT_EQ(ReadText(aside), GetParam().content);
}

// Two size limits apply. Up to 4 * 256 = 1024 bytes are read from disk, and the document must then
// fit 256 bytes. TooBig has 6 + 250 + 2 = 258 bytes, so it is read and then refused; 1025 spaces
// are refused at the read. TooDeep has 33 brackets, one past the limit, and WrongShape is valid
// JSON that gets as far as the shape check.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, JsonSaveFileRefuses,
    ::testing::Values(
        RefusedCase{"Truncated", R"({"version":)", "is not valid JSON"},
        RefusedCase{"Empty", "", "is not valid JSON"},
        RefusedCase{"NumberBeyondDouble", "{\"a\":1e400}", "is not valid JSON"},
        RefusedCase{"InvalidUtf8", "{\"a\":\"\xff\"}", "is not valid JSON"},
        RefusedCase{"TooDeep", std::string(33, '[') + std::string(33, ']'), "nests deeper than 32"},
        RefusedCase{"TooBig", R"({"a":")" + std::string(250, 'x') + R"("})", "larger than 256 bytes ("},
        RefusedCase{"TooBigEvenToRead", std::string(4 * 256 + 1, ' '), "larger than 1024 bytes"},
        RefusedCase{"WrongShape", "[1,2]", "is not an object"}),
    [](const auto& info) { return std::string(info.param.name); });

// The object and 31 arrays make exactly 32 levels. The other file is 7 bytes of JSON and 1017
// spaces, exactly 1024 on disk but far below 256 once written compactly.
TEST(JsonSaveFile, AcceptsFilesRightAtTheLimits) {
  TempFolder folder;
  const auto deep = folder / "deep.json";
  const auto big = folder / "big.json";
  WriteText(deep, "{\"a\":" + std::string(31, '[') + std::string(31, ']') + "}");
  // Larger than the limit on disk, but not as it would be written: an indented file of an older version.
  WriteText(big, "{\"a\":1}" + std::string(4 * 256 - 7, ' '));

  for (const auto& file : {deep, big}) {
    JsonSaveFile save(file, SmallFileOptions());
    EXPECT_TRUE(save.Load(MustBeObject).has_value()) << file;
    EXPECT_FALSE(save.KeptAside().has_value());
  }
}

// The earlier file already has the name that the fixed clock yields, and a plain rename would
// silently replace it, so the later one gets "-2" added.
TEST(JsonSaveFile, SecondBadFileInTheSameSecondGetsItsOwnName) {
  TempFolder folder;
  const auto file = folder / "f.json";
  const auto first = folder / (std::string("f.json.corrupt-") + kStamp);
  WriteText(first, "earlier");
  WriteText(file, "later");
  TraceCapture capture;

  JsonSaveFile save(file, SmallFileOptions());
  save.Load(MustBeObject);
  EXPECT_EQ(save.KeptAside(), folder / (std::string("f.json.corrupt-") + kStamp + "-2"));
  EXPECT_EQ(ReadText(first), "earlier");
  EXPECT_EQ(ReadText(*save.KeptAside()), "later");
}

// A folder in place of the file stands for a path that exists but cannot be read. Its content is
// unknown, so it is neither moved aside nor replaced, and saving is refused from then on.
TEST(JsonSaveFile, UnreadableFileIsLeftAloneAndNeverOverwritten) {
  TempFolder folder;
  const auto file = folder / "f.json";
  std::filesystem::create_directory(file);
  WriteText(file / "inside", "keep");
  TraceCapture capture;

  JsonSaveFile save(file, SmallFileOptions());
  EXPECT_FALSE(save.Load(MustBeObject).has_value());
  EXPECT_FALSE(save.CanSave());
  EXPECT_FALSE(save.Save({{"a", 1}}));
  EXPECT_FALSE(save.Save({{"a", 2}}));

  EXPECT_EQ(ReadText(file / "inside"), "keep");
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("f.json"));
  const auto logs = capture.Logs();
  ASSERT_EQ(logs.size(), 2u);  // the refused read, then one note that nothing is saved
  EXPECT_THAT(logs[0], HasSubstr("cannot read " + file.string()));
  EXPECT_THAT(logs[1], HasSubstr("not saving"));
}

// The temporary holds half a document. It is deleted and never used as the save: the loaded value
// comes from f.json, and the removal is logged.
TEST(JsonSaveFile, LoadRemovesTheTemporaryOfAnUnfinishedSave) {
  TempFolder folder;
  const auto file = folder / "f.json";
  WriteText(file, R"({"a":1})");
  WriteText(TemporaryPrefixFor(file).string() + "-Xy12Zw", R"({"a":)");
  TraceCapture capture;

  JsonSaveFile save(file, SmallFileOptions());
  auto loaded = save.Load(MustBeObject);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ((*loaded)["a"], 1);
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("f.json"));
  ASSERT_EQ(capture.Logs().size(), 1u);
  EXPECT_THAT(capture.Logs()[0], HasSubstr("unfinished save"));
}

// Another running copy may own the temporary, so a read-only copy must skip the clean-up that Load
// does otherwise. For the same reason the bad file keeps its name.
TEST(JsonSaveFile, ReadOnlyCopyLoadsButTouchesNothing) {
  TempFolder folder;
  const auto file = folder / "f.json";
  const auto temp = TemporaryPrefixFor(file).string() + "-Xy12Zw";
  WriteText(file, "not json");
  WriteText(temp, "the other copy's save under way");
  TraceCapture capture;

  SaveFileOptions options = SmallFileOptions();
  options.readOnly = true;
  JsonSaveFile save(file, options);
  EXPECT_FALSE(save.Load(MustBeObject).has_value());
  EXPECT_FALSE(save.Save({{"a", 1}}));
  EXPECT_EQ(ReadText(file), "not json");
  EXPECT_EQ(ReadText(temp), "the other copy's save under way");
  EXPECT_EQ(capture.Logs().size(), 1u);  // the bad file; the refusal to save is the copy's own line
}

TEST(JsonSaveFile, AFileAtTheCapLoadsAndSavesAgain) {
  TempFolder folder;
  const auto file = folder / "f.json";
  // Compact, exactly at the cap: a save of what was loaded must fit, or the session's progress is lost.
  const std::string head = R"({"a":")", tail = R"(","n":1})";
  // The head has 6 bytes, the tail 8 and the newline 1, which leaves 256 - 15 = 241 for the
  // filler.
  const std::string text = head + std::string(256 - head.size() - tail.size() - 1, 'x') + tail + "\n";
  ASSERT_EQ(text.size(), 256u);
  WriteText(file, text);

  JsonSaveFile save(file, SmallFileOptions());
  std::optional<nlohmann::json> loaded = save.Load(MustBeObject);
  ASSERT_TRUE(loaded.has_value());
  (*loaded)["n"] = 2;
  ASSERT_TRUE(save.Save(*loaded));
  // Changing 1 to 2 keeps the length, so a size of 256 shows that a save is compact, ends in one
  // newline and counts that newline toward the cap.
  EXPECT_EQ(ReadText(file).size(), 256u);
  JsonSaveFile again(file, SmallFileOptions());
  std::optional<nlohmann::json> reloaded = again.Load(MustBeObject);
  ASSERT_TRUE(reloaded.has_value());
  EXPECT_EQ((*reloaded)["n"], 2);
}

TEST(JsonSaveFile, FailingSavesGiveOneLineWhenTheyStartAndOneWhenTheyStop) {
  TempFolder folder;
  const auto file = folder / "f.json";
  bool diskFull = false;
  SaveFileOptions options = SmallFileOptions();
  // The flag is captured by reference, so changing it later changes what the same save object
  // meets. It must outlive that object.
  options.fault = [&](SaveStep step) { return diskFull && step == SaveStep::kWrite; };
  JsonSaveFile save(file, options);
  // This save succeeds before the log capture begins, and without a Load before it.
  ASSERT_TRUE(save.Save({{"n", 0}}));
  TraceCapture capture;

  diskFull = true;
  for (int n = 1; n <= 19; ++n)
    EXPECT_FALSE(save.Save({{"n", n}}));
  EXPECT_FALSE(save.Save({{"big", std::string(300, 'x')}}));  // over the limit is one more failure
  diskFull = false;
  // The first success after failures logs the recovery, and the next one logs nothing.
  EXPECT_TRUE(save.Save({{"n", 21}}));
  EXPECT_TRUE(save.Save({{"n", 22}}));

  // 19 failed writes and one document over the limit make 20. The total is still there after
  // saving has recovered.
  EXPECT_EQ(save.FailedSaves(), 20);
  const auto logs = capture.Logs();
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_THAT(logs[0], ::testing::StartsWith("saving failed: "));
  EXPECT_THAT(logs[0], ::testing::EndsWith("; will retry"));
  EXPECT_THAT(logs[1], ::testing::StartsWith("saving works again"));
  EXPECT_THAT(logs[1], HasSubstr("20 saves failed"));
  EXPECT_EQ(nlohmann::json::parse(ReadText(file))["n"], 22);
}

TEST(JsonSaveFile, RefusesToWriteWhatItCouldNotLoadAgain) {
  TempFolder folder;
  const auto file = folder / "f.json";
  JsonSaveFile save(file, SmallFileOptions());
  ASSERT_TRUE(save.Save({{"a", 1}}));
  TraceCapture capture;

  // The size is checked before the file is replaced, so the last good save survives a document
  // that is too big.
  EXPECT_FALSE(save.Save({{"a", std::string(300, 'x')}}));
  EXPECT_EQ(nlohmann::json::parse(ReadText(file))["a"], 1);
  ASSERT_EQ(capture.Logs().size(), 1u);
  EXPECT_THAT(capture.Logs()[0], HasSubstr("over the limit"));
  EXPECT_THAT(capture.Logs()[0], HasSubstr("will retry"));
}

// Fractions of a second are dropped, so 999 ms past the stamp still gives the same text. The
// compact form has no colons and is the one used in the names of files set aside. Half a second
// before 1970 must give 23:59:59 of the day before; rounding toward zero would give midnight.
TEST(UtcTime, FormatsWholeSecondsInUtc) {
  struct Case {
    WallTime time;
    const char* compact;
    const char* iso;
  };
  const Case cases[] = {
      {WallTime{}, "19700101T000000Z", "1970-01-01T00:00:00Z"},
      {kStampTime + std::chrono::milliseconds(999), kStamp, "2026-12-23T06:45:12Z"},
      {At(2024, 2, 29, 23, 59, 59), "20240229T235959Z", "2024-02-29T23:59:59Z"},
      // Before 1970 the seconds must round down, not toward zero.
      {WallTime{} - std::chrono::milliseconds(500), "19691231T235959Z", "1969-12-31T23:59:59Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompactUtcStamp(c.time), c.compact);
    EXPECT_EQ(IsoUtcDateTime(c.time), c.iso);
  }
}

}  // namespace
}  // namespace tt
