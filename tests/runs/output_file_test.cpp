// Outputs the player names (screenshots, the trace) and generated files: a file is replaced whole, a
// device or FIFO is written in place, a link is followed, and every failure is one line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Follows links, since stat rather than lstat is used, and gives false when the path can't be
// examined. Called before and after the writes, it tells a device still in place from a regular
// file put where the device was.
bool IsCharDevice(const char* path) {
  struct stat info {};
  return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

TEST(OutputFile, ReplacesFilesAndFollowsLinks) {
  TempFolder folder;
  WriteText(folder / "old.png", "old");
  WriteText(folder / "target.png", "old");
  // The target is relative, so it resolves against the link's own folder and names the target.png
  // written above.
  std::filesystem::create_symlink("target.png", folder / "link.png");
  // This target does not exist yet, so the write has to create the file at the far end of the
  // link.
  std::filesystem::create_symlink(folder / "made-by-the-write.png", folder / "dangling.png");
  // The result is an optional error text, so false means success. The four names cover an existing
  // file, a new one, a link to a file and a link to nothing.
  for (const char* name : {"old.png", "new.png", "link.png", "dangling.png"})
    EXPECT_FALSE(WriteOutputFile(folder / name, "new")) << name;

  EXPECT_EQ(ReadText(folder / "old.png"), "new");
  EXPECT_EQ(ReadText(folder / "new.png"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.png"));
  EXPECT_EQ(ReadText(folder / "target.png"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.png"));
  EXPECT_EQ(ReadText(folder / "made-by-the-write.png"), "new");
  // ElementsAre wants exactly these names in this order, so a temporary file left in the folder
  // would fail here too.
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("dangling.png", "link.png", "made-by-the-write.png",
                                                      "new.png", "old.png", "target.png"));
}

TEST(OutputFile, DevicesAndFifosAreWrittenInPlace) {
  // Checked first, so that a failure of the same check after the write can only be put down to the
  // write.
  ASSERT_TRUE(IsCharDevice("/dev/null"));
  EXPECT_FALSE(WriteOutputFile("/dev/null", "nothing"));
  EXPECT_TRUE(IsCharDevice("/dev/null")) << "/dev/null was replaced";

  TempFolder folder;
  const auto fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO for writing normally blocks until someone opens it for reading, so the reader
  // needs its own thread. Its read ends when the writing side closes.
  std::thread reader([&] { received = ReadText(fifo); });
  EXPECT_FALSE(WriteOutputFile(fifo, "through the pipe"));
  // The join comes before the comparison because the reader thread fills received; looking at it
  // earlier would be a data race.
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  struct stat info {};
  // lstat looks at the name itself, so a regular file or a link put in the FIFO's place would show
  // up.
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(OutputFile, EveryFailureIsOneLineAndLeavesTheOldFile) {
  TempFolder folder;
  WriteText(folder / "keep.png", "old");
  std::filesystem::create_directory(folder / "a-folder");
  // The link names itself, so following it can never end and the system reports too many levels.
  std::filesystem::create_symlink("loop", folder / "loop");
  struct Case {
    std::filesystem::path path;
    const char* why;
  };
  // Each case fails for a different reason: /dev/full opens normally but refuses the bytes written
  // to it, while the other three paths can't be opened as output files at all.
  const Case cases[] = {
      {"/dev/full", "No space left on device"},
      {folder / "a-folder", "is a folder"},
      {folder / "missing" / "x.png", "No such file or directory"},
      {folder / "loop", "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> error = WriteOutputFile(c.path, std::string(200000, 'x'));
    // An assertion, not an expectation, because the lines below dereference the error.
    ASSERT_TRUE(error.has_value()) << c.path;
    EXPECT_THAT(*error, HasSubstr(c.path.string()));
    EXPECT_THAT(*error, HasSubstr(c.why));
    // The message itself holds no line break; the runs of the real binary further down expect
    // exactly one on stderr.
    EXPECT_EQ(std::count(error->begin(), error->end(), '\n'), 0);
  }
  // A write cut short before the commit leaves the old picture and no temporary behind.
  {
    // The inner scope matters: file is destroyed at its closing brace without a commit, before the
    // folder is looked at.
    std::string error;
    auto file = OutputFile::Open(folder / "keep.png", &error);
    ASSERT_TRUE(file) << error;
    file->Write("half");
  }
  EXPECT_EQ(ReadText(folder / "keep.png"), "old");
  // The listing also covers the failed cases above: the folder "missing" was not created, and
  // nothing was left for a-folder or loop.
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("a-folder", "keep.png", "loop"));
}

// Through the real binary: what the player sees when an output goes wrong, and that it does not clobber.
TEST(OutputFile, TheGameFailsWithOneLineAndStatusOne) {
  TempFolder folder;
  struct Case {
    std::string args;
    int status;
  };
  // The same two devices are tried for both kinds of output: /dev/null takes everything and gives
  // status 0, /dev/full takes nothing and gives 1.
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
      // rfind with position 0 can match only at the very start, so this is a test for the prefix.
      EXPECT_EQ(r.err.rfind("tottertop: ", 0), 0u) << r.err;
    }
  }
  // Two of the runs above wrote to /dev/null, so the device is checked again after them.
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
  // A trace cut off in the middle of its last line would not end in a line break.
  EXPECT_EQ(trace.back(), '\n');
  struct stat info {};
  ASSERT_EQ(::stat((folder / "trace.jsonl").c_str(), &info), 0);
  // The mask keeps only the permission bits, as st_mode also holds the file type.
  EXPECT_EQ(info.st_mode & 0777, ModeFor(FileAccess::kShared));
}

TEST(OutputFile, ARecordingReplacesItsFileOnlyWhenComplete) {
  TempFolder folder;
  WriteText(folder / "promo.mp4", "an older video");
  std::filesystem::create_symlink("promo.mp4", folder / "latest.mp4");
  // The folder is only named here, not created. The first run below uses the same name as its
  // PATH, where no ffmpeg can be found.
  const std::string data = " --data-dir " + (folder / "data").string();

  // Without ffmpeg the recording fails: the old video stays, and no temporary is left beside it.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (folder / "data").c_str(), 1);
  // The binary inherits the changed PATH. It is put back straight after this run because the
  // second one needs ffmpeg.
  const auto failed =
      testing::RunTottertop("--scene 1 --seconds 0.2 --record " + (folder / "latest.mp4").string() + data);
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(ReadText(folder / "promo.mp4"), "an older video");
  // There is no "data" entry either: the failed run ended without creating its data folder, while
  // the listing after the good run has it.
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("latest.mp4", "promo.mp4"));

  // 0.2 seconds at 20 frames a second is 4 small frames, enough for a complete video.
  const auto run = testing::RunTottertop("--scene 1 --seconds 0.2 --fps 20 --size 180x320 --record " +
                                         (folder / "latest.mp4").string() + data);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "latest.mp4"));
  EXPECT_NE(ReadText(folder / "promo.mp4"), "an older video");
  struct stat info {};
  ASSERT_EQ(::stat((folder / "promo.mp4").c_str(), &info), 0);
  // stat follows links, but this path is the target itself, so the mode is that of the finished
  // video.
  EXPECT_EQ(info.st_mode & 0777, ModeFor(FileAccess::kShared));
  EXPECT_THAT(FolderNames(folder.path()), ElementsAre("data", "latest.mp4", "promo.mp4"));
}

}  // namespace
}  // namespace tt
