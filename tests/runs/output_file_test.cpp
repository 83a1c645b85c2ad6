// Outputs the player names (screenshots, the trace) and generated files: a file is replaced whole, a
// device, a FIFO or a link is written in place (a link opened by the kernel's rules), and every failure
// is one line.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <optional>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files/output_file.h"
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

bool IsCharDevice(const char* path) {
  struct stat info {};
  return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

TEST(OutputFile, ReplacesFilesAndFollowsLinks) {
  TempFolder folder;
  WriteText(folder / "old.png", "old");
  WriteText(folder / "target.png", "old");
  std::filesystem::create_symlink("target.png", folder / "link.png");
  std::filesystem::create_symlink(folder / "made-by-the-write.png", folder / "dangling.png");
  for (const char* name : {"old.png", "new.png", "link.png", "dangling.png"})
    EXPECT_FALSE(WriteOutputFile(folder / name, "new")) << name;

  EXPECT_EQ(ReadText(folder / "old.png"), "new");
  EXPECT_EQ(ReadText(folder / "new.png"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.png"));
  EXPECT_EQ(ReadText(folder / "target.png"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.png"));
  EXPECT_EQ(ReadText(folder / "made-by-the-write.png"), "new");
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("dangling.png", "link.png", "made-by-the-write.png",
                                                      "new.png", "old.png", "target.png"));
}

ino_t InodeOf(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

bool KernelProtectsLinks() {
  std::ifstream setting("/proc/sys/fs/protected_symlinks");
  int value = 0;
  return setting >> value && value != 0;
}

// Another user's link in a sticky, world-writable folder such as /tmp, pointing at a file of ours: the
// kernel refuses to follow it where fs.protected_symlinks is on, so the write must be left to the
// kernel. Where the rule is off (or no other user can own the link), the write goes through the link
// into the file itself, as the shell's ">" would, and never renames a new file over it.
TEST(OutputFile, ALinkIsOpenedByTheKernelsRulesAndNeverResolvedByHand) {
  TempFolder folder;
  const auto sticky = folder / "tmp";
  std::filesystem::create_directory(sticky);
  ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
  WriteText(folder / "mine.txt", "the player's own file");
  const auto planted = sticky / "shot.png";
  std::filesystem::create_symlink(folder / "mine.txt", planted);
  const bool anotherUsersLink = ::getuid() == 0 && ::lchown(planted.c_str(), 65534, 65534) == 0;
  const ino_t before = InodeOf(folder / "mine.txt");

  const std::optional<std::string> error = WriteOutputFile(planted, "a screenshot");
  EXPECT_TRUE(std::filesystem::is_symlink(planted));
  if (anotherUsersLink && KernelProtectsLinks()) {
    ASSERT_TRUE(error.has_value()) << "the kernel refuses this link";
    EXPECT_THAT(*error, HasSubstr("Permission denied"));
    EXPECT_EQ(ReadText(folder / "mine.txt"), "the player's own file");
  } else {
    EXPECT_FALSE(error) << *error;
    EXPECT_EQ(ReadText(folder / "mine.txt"), "a screenshot");
  }
  EXPECT_EQ(InodeOf(folder / "mine.txt"), before) << "a new file was renamed over the link's target";
  EXPECT_THAT(FolderNames(sticky), ElementsAre("shot.png"));
}

// A run killed while writing leaves its temporary beside the output; the next write there removes it,
// but never the temporary of a writer that is still at work.
TEST(OutputFile, TheNextWriteRemovesWhatKilledWritersLeft) {
  TempFolder folder;
  const auto out = folder / "trace.jsonl";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    std::unique_ptr<OutputFile> file = OutputFile::Open(out, &error);
    if (!file || !file->Write("a trace cut sh") || !file->Flush()) ::_exit(2);
    const char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
    for (;;) ::pause();  // still writing when it is killed
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);

  EXPECT_FALSE(WriteOutputFile(out, "another run's trace\n"));
  EXPECT_EQ(FolderNames(folder.path()).size(), 2u) << "the live writer's temporary stays";

  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer was not killed mid-write";
  EXPECT_EQ(FolderNames(folder.path()).size(), 2u) << "killed, it leaves its temporary behind";

  EXPECT_FALSE(WriteOutputFile(out, "the next run's trace\n"));
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("trace.jsonl"));
  EXPECT_EQ(ReadText(out), "the next run's trace\n");
}

TEST(OutputFile, DevicesAndFifosAreWrittenInPlace) {
  ASSERT_TRUE(IsCharDevice("/dev/null"));
  EXPECT_FALSE(WriteOutputFile("/dev/null", "nothing"));
  EXPECT_TRUE(IsCharDevice("/dev/null")) << "/dev/null was replaced";

  TempFolder folder;
  const auto fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = ReadText(fifo); });
  EXPECT_FALSE(WriteOutputFile(fifo, "through the pipe"));
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(OutputFile, EveryFailureIsOneLineAndLeavesTheOldFile) {
  TempFolder folder;
  WriteText(folder / "keep.png", "old");
  std::filesystem::create_directory(folder / "a-folder");
  std::filesystem::create_symlink("loop", folder / "loop");
  struct Case {
    std::filesystem::path path;
    const char* why;
  };
  const Case cases[] = {
      {"/dev/full", "No space left on device"},
      {folder / "a-folder", "is a folder"},
      {folder / "missing" / "x.png", "No such file or directory"},
      {folder / "loop", "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> error = WriteOutputFile(c.path, std::string(200000, 'x'));
    ASSERT_TRUE(error.has_value()) << c.path;
    EXPECT_THAT(*error, HasSubstr(c.path.string()));
    EXPECT_THAT(*error, HasSubstr(c.why));
    EXPECT_EQ(std::count(error->begin(), error->end(), '\n'), 0);
  }
  // A write cut short before the commit leaves the old picture and no temporary behind.
  {
    std::string error;
    auto file = OutputFile::Open(folder / "keep.png", &error);
    ASSERT_TRUE(file) << error;
    file->Write("half");
  }
  EXPECT_EQ(ReadText(folder / "keep.png"), "old");
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("a-folder", "keep.png", "loop"));
}

// Through the real binary: what the player sees when an output goes wrong, and that it does not clobber.
TEST(OutputFile, TheGameFailsWithOneLineAndStatusOne) {
  TempFolder folder;
  struct Case {
    std::string args;
    int status;
  };
  const Case cases[] = {
      {"--headless --seconds 1 --trace /dev/null", 0},
      {"--headless --seconds 1 --trace /dev/full", 1},
      {"--headless --seconds 1 --trace " + (folder / "missing" / "t.jsonl").string(), 1},
      {"--headless --seconds 1 --screenshot /dev/full --at 0.5", 1},
      {"--headless --seconds 1 --screenshot /dev/null --at 0.5", 0},
  };
  for (const Case& c : cases) {
    const auto r = testing::RunTottertop(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
    if (c.status != 0) {
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
      EXPECT_EQ(r.err.rfind("tottertop: ", 0), 0u) << r.err;
    }
  }
  EXPECT_TRUE(IsCharDevice("/dev/null"));

  // A trace through a link lands in the link's target, complete; the link stays.
  WriteText(folder / "trace.jsonl", "an older trace");
  std::filesystem::create_symlink("trace.jsonl", folder / "latest.jsonl");
  const auto r =
      testing::RunTottertop("--headless --seconds 1 --trace " + (folder / "latest.jsonl").string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "latest.jsonl"));
  const std::string trace = ReadText(folder / "trace.jsonl");
  EXPECT_THAT(trace, HasSubstr("\"kind\""));
  EXPECT_EQ(trace.back(), '\n');
  struct stat info {};
  ASSERT_EQ(::stat((folder / "trace.jsonl").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, ModeFor(FileAccess::kShared));
}

TEST(OutputFile, ARecordingReplacesItsFileOnlyWhenComplete) {
  TempFolder folder;
  WriteText(folder / "promo.mp4", "an older video");
  std::filesystem::create_symlink("promo.mp4", folder / "latest.mp4");
  const std::string data = " --data-dir " + (folder / "data").string();

  // Without ffmpeg the recording fails: the old video stays, and no temporary is left beside it.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (folder / "data").c_str(), 1);
  const auto failed =
      testing::RunTottertop("--scene 1 --seconds 0.2 --record " + (folder / "latest.mp4").string() + data);
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(ReadText(folder / "promo.mp4"), "an older video");
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("latest.mp4", "promo.mp4"));

  const auto run = testing::RunTottertop("--scene 1 --seconds 0.2 --fps 20 --size 180x320 --record " +
                                         (folder / "latest.mp4").string() + data);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "latest.mp4"));
  EXPECT_NE(ReadText(folder / "promo.mp4"), "an older video");
  struct stat info {};
  ASSERT_EQ(::stat((folder / "promo.mp4").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, ModeFor(FileAccess::kShared));
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("data", "latest.mp4", "promo.mp4"));
}

// A run that ends before its first frame has nothing to record: it fails, and no video is left.
TEST(OutputFile, ARecordingWithoutAFrameFailsAndLeavesNoFile) {
  TempFolder folder;
  TempFolder data;
  const auto r = testing::RunTottertop("--scene 1 --seconds 0 --size 180x320 --record " +
                                       (folder / "v.mp4").string() + " --data-dir " + data.path().string());
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_THAT(r.err, HasSubstr("no frame was drawn"));
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_THAT(FolderNames(folder.path()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace tt
