#pragma once
// The debug log: plain lines without a level, on standard error (the platform log) and in the trace.
#include <string_view>

namespace tt {

void Log(std::string_view line);

// Tests and the headless runner may silence standard error; the trace still records every line.
void SetLogToStderr(bool on);

}  // namespace tt
