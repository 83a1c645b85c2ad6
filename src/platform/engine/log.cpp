#include "platform/engine/log.h"

#include <cstdio>

#include "platform/trace/trace.h"

namespace tt {

namespace {
bool toStderr = true;
}

void SetLogToStderr(bool on) {
  toStderr = on;
}

void Log(std::string_view line) {
  if (toStderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (trace::Enabled()) trace::Line("log").Str("text", line);
}

}  // namespace tt
