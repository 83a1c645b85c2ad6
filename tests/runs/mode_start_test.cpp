// --mode through the real binary: saved progress is loaded first, the mode recorded and saved, and the
// game scene runs its start.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/static_data.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using nlohmann::json;
using testing::ReadText;
using testing::RunTottertop;
using testing::TempFolder;
using testing::WriteText;

// Runs the real binary in a temporary data folder for each launch and judges it by what it leaves
// behind: the exit status, the JSON trace on its output, its error text and the files in the
// folder. TraceLines parses the trace, and Story flattens it into strings that the tests search
// for whole lines. Entry builds the stored form of one value, used both to seed prefs.json before
// a run and to compare it afterwards. A seeded file has to be written before the launch, and the
// saved one read after it.
std::vector<json> TraceLines(const std::string& out) {
  std::vector<json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    lines.push_back(json::parse(line));
  return lines;
}

// "event GameManager.OnGameStart", "log Clear Screen", "save": one short description per trace line.
std::vector<std::string> Story(const std::vector<json>& lines) {
  std::vector<std::string> story;
  // Lines of other kinds are dropped, so an index into the story is not an index into the trace; a
  // check on times has to go back to the parsed lines.
  for (const json& l : lines) {
    if (l["kind"] == "event")
      story.push_back("event " + l["name"].get<std::string>() + " " + l["args"].dump());
    if (l["kind"] == "log") story.push_back("log " + l["text"].get<std::string>());
    if (l["kind"] == "save") story.push_back("save");
  }
  return story;
}

// The inner pairs each start with a string, so the JSON library builds an object from them, such
// as {"type": "int", "value": 0}, not an array.
json Entry(const std::string& type, json value) {
  return {{"type", type}, {"value", std::move(value)}};
}

TEST(ModeStart, AShortGameStartsAndSetsTheCounterAtThreeSeconds) {
  TempFolder data;
  const auto r = RunTottertop("--headless --scene 1 --mode short --seconds 4 --trace - --data-dir " +
                              data.path().string());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = TraceLines(r.out);
  const std::vector<std::string> story = Story(lines);
  const std::vector<std::string> expected = {
      "save",
      "event GameManager.OnGameStart []",
      "event MenuLocaliser.OnSetLanguage []",
      "log Clear Screen",
      "log Reseting Turn Counter to: 20",
      "event TurnCounter.OnTurnNumberAlter [20]",
      "save",  // the run ends, and keeps its progress
  };
  // These lines come in this order; others may come between and after (the save when the run ends).
  auto next = story.begin();
  // Each search starts behind the previous match, so the two "save" entries need two separate
  // saves, the second after the counter was set. The assertion comes before the increment, which
  // must not step past the end.
  for (const std::string& line : expected) {
    next = std::find(next, story.end(), line);
    ASSERT_NE(next, story.end()) << "missing, or out of order: " << line;
    ++next;
  }
  // This loop would pass if no such line existed; the ordered search above has already proved that
  // there is one.
  for (const json& l : lines) {
    if (l["kind"] == "log" && l["text"] == "Clear Screen") {
      EXPECT_EQ(l["t"], 3.0);
    }
  }

  const json saved = json::parse(ReadText(data / "prefs.json"));
  EXPECT_EQ(saved["entries"].size(), 11u) << "the ten keys of the progress and the reduced-motion choice";
  EXPECT_EQ(saved["entries"][StaticData::Key("tutorialShown")], Entry("int", 0));
}

TEST(ModeStart, EveryModeKeepsTheStoredProgressAndRecordsItsFoodCount) {
  struct Case {
    const char* mode;
    const char* foods;
    // Every case starts with 1 stored, so the 0 expected for the tutorial shows that the run
    // itself rewrote the value.
    int tutorialShownAfter;
  };
  const Case cases[] = {{"short", "20", 1}, {"long", "50", 1}, {"endless", "0", 1}, {"tutorial", "20", 0}};
  for (const Case& c : cases) {
    // A folder for each case, so that no mode starts from progress saved by the one before.
    TempFolder data;
    json stored = {{"version", 1},
                   {"entries",
                    {{StaticData::Key("bestHeight_SHORT"), Entry("float", 3.5)},
                     {StaticData::Key("totalFruitThrown"), Entry("int", 7)},
                     {StaticData::Key("typesOfFruitThrown"), Entry("string", "1" + std::string(62, '0'))},
                     {StaticData::Key("tutorialShown"), Entry("int", 1)},
                     {StaticData::Key("language"), Entry("string", "German")}}}};
    WriteText(data / "prefs.json", stored.dump());
    // The run lasts just past the 3 s at which the test above sees the screen cleared, and has no
    // --autoplay, so the stored totals should come back unchanged.
    const auto r = RunTottertop(std::string("--headless --mode ") + c.mode +
                                " --seconds 3.1 --trace - --data-dir " + data.path().string());
    ASSERT_EQ(r.status, 0) << c.mode << ": " << r.err;
    const auto story = Story(TraceLines(r.out));
    // Compares the whole line, so a counter set to 200 would not pass for 20.
    EXPECT_NE(std::find(story.begin(), story.end(), std::string("log Reseting Turn Counter to: ") + c.foods),
              story.end())
        << c.mode;

    const json entries = json::parse(ReadText(data / "prefs.json"))["entries"];
    EXPECT_EQ(entries[StaticData::Key("bestHeight_SHORT")], Entry("float", 3.5)) << c.mode;
    EXPECT_EQ(entries[StaticData::Key("totalFruitThrown")], Entry("int", 7)) << c.mode;
    EXPECT_EQ(entries[StaticData::Key("typesOfFruitThrown")], Entry("string", "1" + std::string(62, '0')))
        << c.mode;
    EXPECT_EQ(entries[StaticData::Key("language")], Entry("string", "German")) << c.mode;
    EXPECT_EQ(entries[StaticData::Key("tutorialShown")], Entry("int", c.tutorialShownAfter)) << c.mode;
  }
}

TEST(ModeStart, ACorruptSaveIsKeptAsideAndTheGameStillStarts) {
  TempFolder data;
  WriteText(data / "prefs.json", "not json at all");
  const auto r =
      RunTottertop("--headless --mode short --seconds 3.1 --trace - --data-dir " + data.path().string());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Clear Screen"), std::string::npos) << "the game ran";

  std::vector<std::string> kept;
  // The test knows only the start of the kept file's name, so it scans the folder for that prefix.
  for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("prefs.json.corrupt-", 0) == 0) kept.push_back(name);
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadText(data / kept[0]), "not json at all");
  // A new, readable prefs.json has taken the place of the corrupt one.
  EXPECT_EQ(json::parse(ReadText(data / "prefs.json"))["entries"][StaticData::Key("tutorialShown")],
            Entry("int", 0));
  // The player's log says so in one line, naming the file it was kept as.
  std::istringstream err(r.err);
  int mentions = 0;
  // Adds one for each line holding the name, however often the name occurs in it.
  for (std::string line; std::getline(err, line);)
    mentions += line.find(kept[0]) != std::string::npos;
  EXPECT_EQ(mentions, 1) << r.err;
}

TEST(ModeStart, ADataFolderThatCannotBeMadeIsOneLineAndExitOne) {
  TempFolder data;
  // A regular file stands where the path needs a folder, so "x" cannot be created beneath it,
  // whatever the user's permissions.
  WriteText(data / "a-file", "");
  const auto r =
      RunTottertop("--headless --mode short --seconds 1 --data-dir " + (data / "a-file" / "x").string());
  EXPECT_EQ(r.status, 1) << "the command line was fine; the run failed";
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(r.err.rfind("tottertop: cannot use the data folder", 0), 0u) << r.err;
}

}  // namespace
}  // namespace tt
