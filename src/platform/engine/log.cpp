#include "platform/engine/log.h"

#include <cstdio>

#include "platform/trace/trace.h"

namespace tt {

namespace {
bool toStderr = true;
bool verbose = false;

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

void Log(std::string_view line) {
  if (toStderr && verbose) ToStderr(line);
  if (trace::Enabled()) trace::Line("log").Str("text", line);
}

void LogWarning(std::string_view line) {
  if (toStderr) ToStderr(line);
  if (trace::Enabled()) trace::Line("log").Str("text", line).Str("level", "warning");
}

}  // namespace tt
