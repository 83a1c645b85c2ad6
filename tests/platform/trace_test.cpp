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

TEST(Trace, AFileKeepsEveryLineUntilClosed) {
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
  std::filesystem::remove(path);
  EXPECT_EQ(nlohmann::json::parse(first)["text"], "first");
  EXPECT_EQ(nlohmann::json::parse(second)["text"], "second");
}

}  // namespace
}  // namespace tt
