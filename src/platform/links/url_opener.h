#pragma once
// Opens web addresses in the system browser (SDL_OpenURL, which starts the platform's opener directly,
// never through a shell). Only http and https addresses with a host are handed on; anything else (a
// file, a custom scheme, an address with spaces or control characters) gets one log line and opens
// nothing. Until the app chooses the browser, addresses are only traced: tests and headless runs never
// open a browser.
#include <string>
#include <string_view>

namespace tt {

enum class UrlOpening {
  TraceOnly,  // record the address in the trace; open nothing
  Browser,    // hand it to the system browser as well
};

class UrlOpener {
 public:
  // "http://" or "https://" (letter case does not matter), then a host, and no spaces or control bytes.
  static bool IsWebAddress(std::string_view address);

  // Returns whether the address was accepted (traced, and opened when the mode says so).
  static bool Open(const std::string& address);

  static void SetMode(UrlOpening mode) { mode_ = mode; }
  static UrlOpening Mode() { return mode_; }

 private:
  static inline UrlOpening mode_ = UrlOpening::TraceOnly;
};

}  // namespace tt
