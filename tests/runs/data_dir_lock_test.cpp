// One copy of the game per data folder: the second copy runs, says so once, and writes nothing there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files/data_dir_lock.h"
#include "support/prefs_test_support.h"
#include "support/run_binary.h"

namespace tt {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::FolderNames;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

TEST(DataDirLock, OneHolderAtATimeAndFreedWithIt) {
  TempFolder folder;
  {
    // The inner block ends the life of both locks. The refused one is destroyed first, being
    // declared last.
    DataDirLock first(folder.path());
    ASSERT_TRUE(first.Held()) << first.Why();
    DataDirLock second(folder.path());
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.InUse());
    EXPECT_EQ(second.Why(), "in use by another copy of the game");
  }
  // Succeeds only if the destructor of the first lock let go of the folder.
  DataDirLock later(folder.path());
  EXPECT_TRUE(later.Held());

  // A folder that cannot be locked is not held either, but InUse stays false, which lets a caller
  // tell this failure from a second copy.
  DataDirLock missing(folder / "missing");
  EXPECT_FALSE(missing.Held());
  EXPECT_FALSE(missing.InUse());
  EXPECT_THAT(missing.Why(), HasSubstr("missing"));
}

TEST(DataDirLock, ASecondCopyOfTheGameSavesNothingAndCleansNothing) {
  TempFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directory(data);
  WriteText(data / "prefs.json", R"({"version":1,"entries":{}})");
  // What a save of the first copy looks like while it is under way.
  WriteText(data / "prefs.json.tmp-Ab12Cd", "{\"version\":1,");
  // The test process plays the first copy and keeps the lock until the end of the test, so the
  // binary started below finds the folder taken.
  DataDirLock firstCopy(data);
  ASSERT_TRUE(firstCopy.Held());

  const auto r =
      testing::RunTottertop("--headless --autoplay --mode short --seconds 20 --data-dir " + data.string());
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string line = "is in use by another copy of the game; this copy runs without saving";
  ASSERT_THAT(r.err, HasSubstr(line));
  // First and last occurrence are the same position only when the line appears once.
  EXPECT_EQ(r.err.find(line), r.err.rfind(line)) << "said more than once";
  EXPECT_THAT(r.err, ::testing::Not(HasSubstr("saving failed")));
  EXPECT_EQ(ReadText(data / "prefs.json"), R"({"version":1,"entries":{}})");
  // The list is exact: a new file would fail it, and so would the loss of the unfinished save,
  // which still belongs to the first copy.
  EXPECT_THAT(FolderNames(data), ElementsAre("prefs.json", "prefs.json.tmp-Ab12Cd"));
}

}  // namespace
}  // namespace tt
