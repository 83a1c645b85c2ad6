#pragma once
// Wall-clock time for file bookkeeping (dates of scores, names of files kept aside). Game logic never
// reads this clock; whoever needs it receives a WallClock so tests can pin the time.
#include <chrono>
#include <functional>
#include <string>

namespace tt {

using WallTime = std::chrono::system_clock::time_point;
using WallClock = std::function<WallTime()>;

WallClock SystemWallClock();

// "20261223T064512Z": safe inside file names.
std::string CompactUtcStamp(WallTime time);
// "2026-12-23T06:45:12Z": ISO 8601 date-time, whole seconds.
std::string IsoUtcDateTime(WallTime time);
// The same into `out`, which keeps its room: no allocation once it has held a date.
void WriteIsoUtcDateTime(WallTime time, std::string& out);

}  // namespace tt
