// The README's commands, run as they stand there on fresh progress: they must work for a reader who
// copies them. Every command the README shows (in a shell block or inline) has a case here, and a
// command without one fails, so a new example cannot go untried.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/static_data.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

const std::string kProgram = "build/release/tottertop ";

// Every command line of the README that runs the game, without the program's path: the lines of shell
// blocks (continuation lines joined) and inline code that start with the program.
std::vector<std::string> ReadmeCommands() {
  std::istringstream in(testing::ReadText(TT_README));
  std::vector<std::string> commands;
  std::string joining;
  for (std::string line; std::getline(in, line);) {
    if (!joining.empty() || line.rfind(kProgram, 0) == 0) {
      const bool more = !line.empty() && line.back() == '\\';
      if (more) line.pop_back();
      joining += line;
      if (more) continue;
      commands.push_back(joining.substr(kProgram.size()));
      joining.clear();
      continue;
    }
    for (const std::string& start : {"`" + kProgram, std::string("`tottertop ")}) {
      for (auto at = line.find(start); at != std::string::npos; at = line.find(start, at + 1)) {
        const auto from = at + start.size();
        const auto end = line.find('`', from);
        if (end != std::string::npos) commands.push_back(line.substr(from, end - from));
      }
    }
  }
  return commands;
}

struct Example {
  const char* name;
  const char* marks;  // words that only this example's command holds
  // A file the command writes, moved to the test's folder, and a change of the command that the case
  // explains (or empty).
  std::vector<std::string> outputs;
  std::pair<std::string, std::string> change;
  int gamesPlayed;  // counted in its saved progress afterwards; -1: not checked
  const char* prints = "";
};

const Example kExamples[] = {
    {"Bot", "--autoplay --seed 1 --trace", {"t.jsonl", "end.png"}, {}, 1},
    // The whole clip takes minutes under the sanitizers: the same scene, size and frame rate, for half
    // a second.
    {"PromotionalClip", "--record promo.mp4", {"promo.mp4"}, {"--seconds 27", "--seconds 0.5"}, -1},
    // The tutorial, the menu, then a short game: two games counted.
    {"PressedPath", "--press play@3 --press menu@100", {}, {}, 2},
    {"PressedPathByTerms", "--press PLAY_BUTTON@3", {}, {}, 2},
    {"Help", "--help", {}, {}, -1, "usage: tottertop"},
};

// Names the case in the test's listing rather than its bytes.
void PrintTo(const Example& e, std::ostream* out) {
  *out << e.name;
}

std::string Named(const std::string& command, const Example& e) {
  return command.find(e.marks) == std::string::npos ? "" : e.name;
}

TEST(Readme, EveryCommandHasItsCase) {
  const std::vector<std::string> commands = ReadmeCommands();
  EXPECT_GE(commands.size(), std::size(kExamples));
  for (const std::string& command : commands) {
    int matches = 0;
    for (const Example& e : kExamples)
      matches += !Named(command, e).empty();
    EXPECT_EQ(matches, 1) << "README command without exactly one case here: " << command;
  }
}

class ReadmeExample : public ::testing::TestWithParam<Example> {};

TEST_P(ReadmeExample, RunsAsWrittenOnFreshProgress) {
  const Example& e = GetParam();
  std::string command;
  for (const std::string& c : ReadmeCommands())
    if (!Named(c, e).empty()) command = c;
  ASSERT_FALSE(command.empty()) << "no README command holds " << e.marks;
  testing::TempFolder folder;
  auto replace = [&command](const std::string& word, const std::string& by) {
    const auto at = command.find(word);
    ASSERT_NE(at, std::string::npos) << word << " in " << command;
    command.replace(at, word.size(), by);
  };
  for (const std::string& file : e.outputs)
    replace(" " + file, " " + (folder / file).string());
  if (!e.change.first.empty()) replace(e.change.first, e.change.second);
  const auto data = folder / "data";
  const auto run = testing::RunTottertop(command + " --data-dir " + data.string());
  EXPECT_EQ(run.status, 0) << command << "\n" << run.err;
  for (const std::string& file : e.outputs)
    EXPECT_GT(std::filesystem::exists(folder / file) ? std::filesystem::file_size(folder / file) : 0, 0u)
        << file;
  if (e.gamesPlayed >= 0) {
    const auto prefs = nlohmann::json::parse(testing::ReadText(data / "prefs.json"));
    EXPECT_EQ(prefs["entries"][StaticData::Key("totalGamesPlayed")]["value"], e.gamesPlayed) << command;
  }
  EXPECT_NE(run.out.find(e.prints), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeExample, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) { return info.param.name; });

}  // namespace
}  // namespace tt
