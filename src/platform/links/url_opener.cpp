#include "platform/links/url_opener.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/engine/log.h"
#include "platform/trace/trace.h"

namespace tt {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// For the log line: the address as far as it can be shown, without bytes that could upset a terminal.
std::string Printable(std::string_view address) {
  std::string out;
  // Cut at 200 bytes, so a huge address cannot flood the log.
  for (const char c : address.substr(0, 200)) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u == 0x7F) ? '?' : c;
  }
  return out;
}

// SDL opens a link on a Linux desktop by starting xdg-open, and says nothing when there is none: find
// it first, so that a press on a link without it is one line instead of nothing at all.
bool BrowserOpenerMissing() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::string folder(rest.substr(0, colon));
    if (!folder.empty() && ::access((folder + "/xdg-open").c_str(), X_OK) == 0) return false;
    if (colon == std::string_view::npos) return true;
    rest.remove_prefix(colon + 1);
  }
#else
  return false;
#endif
}

}  // namespace

bool UrlOpener::IsWebAddress(std::string_view address) {
  std::size_t rest = 0;
  if (StartsWithNoCase(address, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(address, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  const std::string_view after = address.substr(rest);
  if (after.empty() || after.front() == '/') return false;  // no host
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes above 0x7F pass, so an address may hold unescaped UTF-8.
    return u <= 0x20 || u == 0x7F;
  });
}

bool UrlOpener::Open(const std::string& address) {
  if (!IsWebAddress(address)) {
    Log("Not opening '" + Printable(address) + "': only http and https addresses are opened");
    return false;
  }
  const bool browse = mode_ == UrlOpening::Browser;
  if (trace::Enabled()) trace::Line("url").Str("address", address).Bool("opened", browse);
  if (browse && BrowserOpenerMissing()) {
    LogWarning("cannot open " + Printable(address) + ": xdg-open is not installed (Debian's package xdg-utils)");
  } else if (browse && SDL_OpenURL(address.c_str()) != 0) {
    Log("Could not open '" + address + "': " + SDL_GetError());
  }
  return true;
}

}  // namespace tt
