/*
 * Turns a wall-clock time into UTC text in two layouts. Split does the calendar arithmetic for
 * both, and IsoUtcDateTime only wraps WriteIsoUtcDateTime with a fresh string.
 */
#include "platform/files/utc_time.h"

#include <cstdio>

namespace tt {

namespace {

struct UtcFields {
  int year;
  unsigned month, day;
  long hour, minute, second;
};

UtcFields Split(WallTime time) {
  using namespace std::chrono;
  // floor rounds towards the past, so half a second before 1970 is 23:59:59 on 31 December 1969,
  // and the time of day is not negative.
  const auto seconds = floor<std::chrono::seconds>(time);
  const auto day = floor<days>(seconds);
  const year_month_day date{day};
  // What is left after whole days: 86,461 seconds are one day and 61 seconds, giving 2 January
  // 1970, 00:01:01.
  const hh_mm_ss clock{seconds - day};
  return {static_cast<int>(date.year()),
          static_cast<unsigned>(date.month()),
          static_cast<unsigned>(date.day()),
          static_cast<long>(clock.hours().count()),
          static_cast<long>(clock.minutes().count()),
          static_cast<long>(clock.seconds().count())};
}

}  // namespace

WallClock SystemWallClock() {
  return [] { return std::chrono::system_clock::now(); };
}

std::string CompactUtcStamp(WallTime time) {
  const UtcFields f = Split(time);
  char text[40];
  std::snprintf(text, sizeof text, "%04d%02u%02uT%02ld%02ld%02ldZ", f.year, f.month, f.day, f.hour, f.minute,
                f.second);
  return text;
}

void WriteIsoUtcDateTime(WallTime time, std::string& out) {
  const UtcFields f = Split(time);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", f.year, f.month, f.day, f.hour,
                f.minute, f.second);
  out.assign(text);
}

std::string IsoUtcDateTime(WallTime time) {
  std::string text;
  WriteIsoUtcDateTime(time, text);
  return text;
}

}  // namespace tt
