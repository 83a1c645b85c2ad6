/*
 * Checks an address, traces it and, in Browser mode, hands it to SDL. Open puts every address
 * through IsWebAddress first; a refused one is logged by way of Printable and goes no further.
 */
#include "platform/links/url_opener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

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
  // A browser that fails to start is only logged; the result still says the address was accepted.
  if (browse && SDL_OpenURL(address.c_str()) != 0) Log("Could not open '" + address + "': " + SDL_GetError());
  return true;
}

}  // namespace tt
