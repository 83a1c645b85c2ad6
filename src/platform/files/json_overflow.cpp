#include "platform/files/json_overflow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/files/json_strings.h"

namespace tt {

namespace {

bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The power of ten of the number's first significant digit, saturated far beyond any double's range;
// empty for a zero or a token that is not a number at all (the parser reports those).
std::optional<long> LeadingPower(std::string_view token) {
  std::size_t i = 0;
  if (i < token.size() && token[i] == '-') ++i;
  bool significant = false;
  long integerDigits = 0;  // from the first significant one on
  for (; i < token.size() && IsDigit(token[i]); ++i) {
    if (significant || token[i] != '0') {
      significant = true;
      ++integerDigits;
    }
  }
  long power = integerDigits - 1;
  if (i < token.size() && token[i] == '.') {
    ++i;
    long zeros = 0;
    for (; i < token.size() && IsDigit(token[i]); ++i) {
      if (significant) continue;
      if (token[i] == '0') {
        ++zeros;
      } else {
        significant = true;
        power = -(zeros + 1);
      }
    }
  }
  if (!significant) return std::nullopt;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    long exponent = 0;
    for (; i < token.size() && IsDigit(token[i]); ++i)
      exponent = std::min(exponent * 10 + (token[i] - '0'), 1'000'000L);
    power += negative ? -exponent : exponent;
  }
  if (i != token.size()) return std::nullopt;
  return power;
}

bool Overflows(std::string_view token) {
  const std::optional<long> power = LeadingPower(token);
  // Below 10^300 a number fits a double; only near and beyond the top is it worth converting.
  if (!power || *power < 300) return false;
  double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (end != token.data() + token.size()) return false;
  return error == std::errc::result_out_of_range || std::isinf(value);
}

}  // namespace

std::optional<OverflowFree> NullOverflowingNumbers(std::string_view text) {
  std::optional<OverflowFree> result;
  std::size_t copied = 0;  // of `text`, into the result
  JsonStringSkipper strings;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (strings.Skips(c) || (c != '-' && !IsDigit(c))) continue;
    std::size_t end = i;
    while (end < text.size() && IsNumberChar(text[end]))
      ++end;
    const std::string_view token = text.substr(i, end - i);
    if (Overflows(token)) {
      if (!result) result = OverflowFree{{}, 0};
      result->text.append(text.substr(copied, i - copied));
      result->text.append("null");
      ++result->replaced;
      copied = end;
    }
    i = end - 1;
  }
  if (result) result->text.append(text.substr(copied));
  return result;
}

}  // namespace tt
