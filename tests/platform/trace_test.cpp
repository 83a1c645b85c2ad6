/*
 * Checks the trace writer by reading back what it wrote: each test opens a sink, a string stream
 * or a file, adds lines from chained fields, closes it and parses the text as JSON. The open sink
 * is reached without passing any object around, so a test has to close its own before another
 * opens one.
 */
#include "platform/trace/trace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tt {
namespace {

TEST(Trace, LinesAreValidJsonWithClockAndEscapes) {
  std::ostringstream out;
  trace::OpenStream(&out);
  trace::SetClock(3.0, 181);
  trace::Line("log").Str("text", "quote \" backslash \\ newline \n tab \t bell \x07");
  // Raw puts its text in as JSON, so args parses as an array whose element 1 is a string. 0.0 /
  // 0.0 is NaN, which JSON has no number for, so null has to stand in.
  trace::Line("event").Str("name", "X.OnY").Raw("args", "[0.25,\"short\"]").Num("nan", 0.0 / 0.0);
  trace::Close();

  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);
  auto first = nlohmann::json::parse(line);
  EXPECT_EQ(first["t"], 3.0);
  EXPECT_EQ(first["frame"], 181);
  EXPECT_EQ(first["kind"], "log");
  EXPECT_EQ(first["text"], "quote \" backslash \\ newline \n tab \t bell \x07");
  std::getline(lines, line);
  auto second = nlohmann::json::parse(line);
  EXPECT_EQ(second["args"][1], "short");
  EXPECT_TRUE(second["nan"].is_null());
  EXPECT_FALSE(trace::Enabled());
}

// A name from the file system need not be UTF-8 (a data folder made under a Latin-1 locale); its line
// must still parse, with the bytes that are not UTF-8 replaced, as the saves write them.
TEST(Trace, TextThatIsNotUtf8StillMakesALineThatParses) {
  struct Case {
    const char* name;
    std::string text, parsed;
  };
  const Case cases[] = {
      {"a Latin-1 folder name", "/home/j\xf6rg/data", "/home/j\xef\xbf\xbdrg/data"},
      {"a sequence cut short", "caf\xc3", "caf\xef\xbf\xbd"},
      {"UTF-8 stays as it is", "gro\xc3\x9f \xf0\x9f\x8d\x94", "gro\xc3\x9f \xf0\x9f\x8d\x94"},
      {"control characters", "a\bb\fc\x01", "a\bb\fc\x01"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    trace::OpenStream(&out);
    trace::Line("log").Str("text", c.text);
    trace::Close();
    nlohmann::json line;
    // The parser throws on bytes that are not UTF-8, so a replacement left out shows up here.
    ASSERT_NO_THROW(line = nlohmann::json::parse(out.str())) << c.name << ": " << out.str();
    EXPECT_EQ(line["text"], c.parsed) << c.name;
  }
}

TEST(Trace, AFileKeepsEveryLineUntilClosed) {
  // The process id keeps test runs going on at the same time out of each other's file.
  const auto path =
      std::filesystem::temp_directory_path() / ("tt-trace-" + std::to_string(::getpid()) + ".jsonl");
  ASSERT_TRUE(trace::OpenFile(path.string()));
  trace::Line("log").Str("text", "first");
  trace::Line("log").Str("text", "second");
  trace::Close();
  std::ifstream in(path);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // Removed before the checks, because parsing a missing line throws and would leave the file
  // behind.
  std::filesystem::remove(path);
  EXPECT_EQ(nlohmann::json::parse(first)["text"], "first");
  EXPECT_EQ(nlohmann::json::parse(second)["text"], "second");
}

}  // namespace
}  // namespace tt
