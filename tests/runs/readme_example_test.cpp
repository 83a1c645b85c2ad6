// The README's example of the bot playing a whole game, run as it stands there: it must work for a
// reader who copies it (a screenshot time past the end of the game would fail the run).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

// The command after "build/release/tottertop" on the README line that runs the bot, with its
// continuation lines joined.
std::string ReadmeBotCommand() {
  std::istringstream in(testing::ReadText(TT_README));
  const std::string program = "build/release/tottertop ";
  std::string command;
  for (std::string line; std::getline(in, line);) {
    if (command.empty() && (line.rfind(program, 0) != 0 || line.find("--autoplay") == std::string::npos))
      continue;
    const bool more = !line.empty() && line.back() == '\\';
    if (more) line.pop_back();
    command += line;
    if (!more) break;
  }
  return command.empty() ? command : command.substr(program.size());
}

void Replace(std::string& text, const std::string& word, const std::string& by) {
  const auto at = text.find(word);
  ASSERT_NE(at, std::string::npos) << word << " in " << text;
  text.replace(at, word.size(), by);
}

TEST(Readme, TheBotExampleRunsAndWritesItsPicture) {
  std::string command = ReadmeBotCommand();
  ASSERT_FALSE(command.empty()) << "no bot example in the README";
  testing::TempFolder folder;
  Replace(command, " t.jsonl", " " + (folder / "t.jsonl").string());
  Replace(command, " end.png", " " + (folder / "end.png").string());
  const auto run = testing::RunTottertop(command + " --data-dir " + (folder / "data").string());
  EXPECT_EQ(run.status, 0) << command << "\n" << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder / "end.png"));
}

}  // namespace
}  // namespace tt
