#pragma once
// The debug log: plain lines without a level. Every line goes to the trace. On standard error (the
// platform log) a console stays quiet: debug lines appear there only when verbose (`--verbose`), while
// warnings and errors (something the player or a maintainer must know about) always do.
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// A debug line: what the game is doing ("Clear Screen").
void Log(std::string_view line);
// True when a debug line goes anywhere (the trace is on, or the console is verbose): a line that costs
// something to build is built only then.
bool DebugLinesWanted();
// A warning or an error: something went wrong and was handled (a file that cannot be read, a missing
// system). Traced with the level "warning".
void LogWarning(std::string_view line);

// Debug lines on standard error too (off by default; the trace has them always).
void SetVerboseLog(bool on);
// Tests and benchmarks may silence standard error altogether; the trace still records every line.
void SetLogToStderr(bool on);

// The console and the trace belong to the main thread. A thread of its own (the save writer) holds what
// it logs while one of these lives on it, and the main thread logs the lines later, in order.
struct HeldLogLine {
  bool warning = false;
  std::string text;
};
class HoldLogLines {
 public:
  HoldLogLines();
  ~HoldLogLines();
  HoldLogLines(const HoldLogLines&) = delete;
  HoldLogLines& operator=(const HoldLogLines&) = delete;
  std::vector<HeldLogLine> Take();

 private:
  std::vector<HeldLogLine> lines_;
  std::vector<HeldLogLine>* previous_;
};
void LogHeldLines(const std::vector<HeldLogLine>& lines);

}  // namespace tt
