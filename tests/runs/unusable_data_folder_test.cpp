// A data folder the game cannot save in is told about in one line, and whatever progress can be read
// there still loads; a save whose rename went through is a success, even in a folder that cannot be
// opened to sync it. Permissions do not bind root, so these run in a child process as an ordinary user.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/platform_setup.h"
#include "platform/files/atomic_write.h"
#include "platform/platform_context.h"
#include "support/prefs_test_support.h"

namespace tt {
namespace {

using ::testing::HasSubstr;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::TraceCapture;
using testing_support::WriteText;

constexpr uid_t kNobody = 65534;

// What the child wrote back, and whether it got to write it.
struct ChildResult {
  bool finished = false;
  std::string text;
};

// Runs `body` in a child process as an ordinary user (nobody, when the tests run as root) and returns
// what it returned.
ChildResult AsOrdinaryUser(const std::function<std::string()>& body) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    if (::getuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(2);
    const std::string text = body();
    const bool written = ::write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(written ? 0 : 3);
  }
  ::close(pipe[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, text};
}

// Gives `path` to the user the child runs as.
void HandOver(const std::filesystem::path& path) {
  if (::getuid() == 0) {
    ASSERT_EQ(::lchown(path.c_str(), kNobody, kNobody), 0) << path;
  }
}

TEST(UnusableDataFolder, ASaveIsDoneOnceItsRenameIsDone) {
  TempFolder folder;
  HandOver(folder.path());
  const auto saves = folder / "saves";
  std::filesystem::create_directory(saves);
  WriteText(saves / "prefs.json", "old");
  HandOver(saves);
  HandOver(saves / "prefs.json");
  ASSERT_EQ(::chmod(saves.c_str(), 0300), 0);  // may create and rename in it, not list or open it

  const ChildResult result =
      AsOrdinaryUser([&] { return WriteFileAtomically(saves / "prefs.json", "new").value_or("ok"); });
  ASSERT_TRUE(result.finished);
  EXPECT_EQ(result.text, "ok");
  ::chmod(saves.c_str(), 0700);
  EXPECT_EQ(ReadText(saves / "prefs.json"), "new");
}

TEST(UnusableDataFolder, ItIsToldInOneLineAndWhatCanBeReadStillLoads) {
  struct Case {
    const char* what;
    std::function<std::filesystem::path(const TempFolder&)> make;  // returns the data folder
    const char* why;
    int runsLoaded;  // what the saved progress there says, if it can be read
  };
  const Case cases[] = {
      {"a file where the folder should be",
       [](const TempFolder& f) {
         WriteText(f / "data", "a file");
         HandOver(f / "data");
         return f / "data";
       },
       "is not a folder", 0},
      {"a folder under a file",
       [](const TempFolder& f) {
         WriteText(f / "data", "a file");
         HandOver(f / "data");
         return f / "data" / "tottertop";
       },
       "is not a folder", 0},
      {"a folder it may not enter",
       [](const TempFolder& f) {
         std::filesystem::create_directory(f / "data");
         HandOver(f / "data");
         ::chmod((f / "data").c_str(), 0);
         return f / "data";
       },
       "cannot write in it", 0},
      {"a folder it may only read",
       [](const TempFolder& f) {
         std::filesystem::create_directory(f / "data");
         WriteText(f / "data" / "prefs.json", R"({"version":1,"entries":{"runs":{"type":"int","value":7}}})");
         HandOver(f / "data");
         HandOver(f / "data" / "prefs.json");
         ::chmod((f / "data").c_str(), 0500);
         return f / "data";
       },
       "cannot write in it", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    HandOver(folder.path());
    const std::filesystem::path data = c.make(folder);
    const ChildResult result = AsOrdinaryUser([&] {
      TraceCapture capture;
      int runs = 0;
      {
        PlatformServices services(data);
        runs = PlatformContext::Preferences().GetInt("runs", 0);
        PlatformContext::Preferences().SetInt("runs", runs + 1);
        PlatformContext::Preferences().Flush();
        PlatformContext::Games().ReportScore(5, "tower", nullptr);
        services.WaitForSaves();
        services.ReportSaves();
      }
      std::string text = std::to_string(runs) + "\n";
      for (const std::string& log : capture.Logs()) text += log + "\n";
      return text;
    });
    ASSERT_TRUE(result.finished);
    const std::string first = result.text.substr(0, result.text.find('\n'));
    EXPECT_EQ(std::stoi(first), c.runsLoaded);
    const std::string logs = result.text.substr(first.size() + 1);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), '\n'), 1) << logs;
    EXPECT_THAT(logs, HasSubstr(data.string()));
    EXPECT_THAT(logs, HasSubstr(c.why));
    EXPECT_THAT(logs, HasSubstr("progress is not saved this run"));
    ::chmod((folder / "data").c_str(), 0700);
  }
}

}  // namespace
}  // namespace tt
