/*
 * Checks how the data folder is picked from the two path strings and how it is then made on disk.
 * EnsureDataDir gives back nothing on success and a message on failure, so the tests check the
 * result before they read the text.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files/data_dir.h"
#include "support/prefs_test_support.h"

namespace tt {
namespace {

using ::testing::HasSubstr;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // Besides the nine permission bits the mask keeps setuid, setgid and sticky, so a stray special
  // bit fails the comparison too.
  return info.st_mode & 07777;
}

TEST(DataDir, FollowsTheXdgRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // A relative path counts as unset: "relative/data" falls through to the home folder, and a
  // relative home leaves no answer.
  const Case cases[] = {
      {"/x/data", "/home/p", "/x/data/tottertop"},
      {nullptr, "/home/p", "/home/p/.local/share/tottertop"},
      {"", "/home/p", "/home/p/.local/share/tottertop"},
      {"relative/data", "/home/p", "/home/p/.local/share/tottertop"},
      {nullptr, "relative", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataDirFrom(c.xdg, c.home), std::filesystem::path(c.expected))
        << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

TEST(DataDir, CreatesMissingFoldersPrivateWhateverTheUmask) {
  TempFolder folder;
  const auto target = folder / "a" / "b" / "tottertop";
  // This mask strips all permission bits from new folders, so 0700 can't come from the creation
  // mode alone. It holds for the whole process and is put back before an assertion can leave the
  // test.
  const mode_t previous = ::umask(0777);
  auto error = EnsureDataDir(target);
  ::umask(previous);

  ASSERT_FALSE(error) << *error;
  EXPECT_EQ(ModeOf(folder / "a"), 0700u);
  EXPECT_EQ(ModeOf(folder / "a" / "b"), 0700u);
  EXPECT_EQ(ModeOf(target), 0700u);
}

TEST(DataDir, LeavesAnExistingFolderAsItIs) {
  TempFolder folder;
  ::chmod(folder.path().c_str(), 0755);
  EXPECT_FALSE(EnsureDataDir(folder.path()));
  EXPECT_EQ(ModeOf(folder.path()), 0755u);
}

TEST(DataDir, ReportsWhatIsInTheWay) {
  TempFolder folder;
  WriteText(folder / "file", "precious");

  // The obstacle is the parent, not the target, and the message has to name that parent.
  auto blocked = EnsureDataDir(folder / "file" / "tottertop");
  ASSERT_TRUE(blocked);
  EXPECT_THAT(*blocked, HasSubstr((folder / "file").string() + " is not a folder"));
  EXPECT_EQ(ReadText(folder / "file"), "precious");

  auto unset = EnsureDataDir({});
  ASSERT_TRUE(unset);
  EXPECT_THAT(*unset, HasSubstr("--data-dir"));
}

}  // namespace
}  // namespace tt
