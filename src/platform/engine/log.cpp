/*
 * Sends each line either to the calling thread's hold buffer, while a HoldLogLines lives there, or
 * to standard error and the trace. Held lines keep their level, so LogHeldLines can replay them
 * through the same two functions.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <utility>

#include "platform/trace/trace.h"

namespace tt {

namespace {
bool toStderr = true;
bool verbose = false;
thread_local std::vector<HeldLogLine>* held = nullptr;

void ToStderr(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}
}  // namespace

void SetLogToStderr(bool on) {
  toStderr = on;
}

void SetVerboseLog(bool on) {
  verbose = on;
}

bool DebugLinesWanted() {
  return held || (toStderr && verbose) || trace::Enabled();
}

void Log(std::string_view line) {
  if (held) {
    held->push_back({false, std::string(line)});
    return;
  }
  if (toStderr && verbose) ToStderr(line);
  if (trace::Enabled()) trace::Line("log").Str("text", line);
}

void LogWarning(std::string_view line) {
  if (held) {
    held->push_back({true, std::string(line)});
    return;
  }
  if (toStderr) ToStderr(line);
  if (trace::Enabled()) trace::Line("log").Str("text", line).Str("level", "warning");
}

HoldLogLines::HoldLogLines() : previous_(held) {
  held = &lines_;
}
HoldLogLines::~HoldLogLines() {
  // Puts the outer holder back, so holders nest, must end in reverse order on their own thread,
  // and drop whatever was not taken.
  held = previous_;
}
std::vector<HeldLogLine> HoldLogLines::Take() {
  return std::exchange(lines_, {});
}

void LogHeldLines(const std::vector<HeldLogLine>& lines) {
  for (const HeldLogLine& l : lines) {
    if (l.warning) {
      LogWarning(l.text);
    } else {
      Log(l.text);
    }
  }
}

}  // namespace tt
