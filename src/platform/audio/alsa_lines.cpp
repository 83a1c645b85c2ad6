#include "platform/audio/alsa_lines.h"

#ifdef TT_HAVE_ALSA
#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#endif

namespace tt {

#ifdef TT_HAVE_ALSA
namespace {
// A machine without a sound card reports a few dozen lines each time SDL looks for devices.
constexpr std::size_t kMaxHeld = 64;

std::atomic<std::thread::id> routedFrom;
std::mutex heldMutex;
std::vector<std::string> held;
int dropped = 0;

// ALSA's own layout ("ALSA lib FILE:LINE:(FUNCTION) MESSAGE[: ERROR]"), cut to a bounded length.
__attribute__((format(printf, 5, 6))) void OnAlsaLine(const char* file, int line, const char* function,
                                                      int err, const char* fmt, ...) {
  char text[512];
  std::size_t size = 0;
  auto wrote = [&](int count) {
    if (count > 0) size = std::min(size + static_cast<std::size_t>(count), sizeof text - 1);
  };
  wrote(std::snprintf(text, sizeof text, "ALSA lib %s:%d:(%s) ", file ? file : "?", line,
                      function ? function : "?"));
  if (fmt) {
    va_list args;
    va_start(args, fmt);
    wrote(std::vsnprintf(text + size, sizeof text - size, fmt, args));
    va_end(args);
  }
  if (err) wrote(std::snprintf(text + size, sizeof text - size, ": %s", snd_strerror(err)));
  const std::string_view whole(text, size);
  if (std::this_thread::get_id() == routedFrom.load()) {
    LogHeldAlsaLines();  // what other threads said first, in the order it was said
    Log(whole);
    return;
  }
  std::lock_guard lock(heldMutex);
  if (held.size() < kMaxHeld) {
    held.emplace_back(whole);
  } else {
    ++dropped;
  }
}
}  // namespace

void RouteAlsaLinesToLog() {
  routedFrom = std::this_thread::get_id();
  snd_lib_error_set_handler(OnAlsaLine);
}

void LogHeldAlsaLines() {
  if (std::this_thread::get_id() != routedFrom.load()) return;
  std::vector<std::string> lines;
  int more = 0;
  {
    std::lock_guard lock(heldMutex);
    lines.swap(held);
    more = std::exchange(dropped, 0);
  }
  for (const std::string& line : lines)
    Log(line);
  if (more > 0) Log("ALSA lib: " + std::to_string(more) + " more lines not kept");
}
#else
void RouteAlsaLinesToLog() {}
void LogHeldAlsaLines() {}
#endif

}  // namespace tt
