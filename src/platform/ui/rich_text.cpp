#include "platform/ui/rich_text.h"

#include <algorithm>
#include <string>

namespace tt {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA" to a colour; nothing for anything else.
std::optional<Color> ParseHexColor(std::string_view s) {
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    const int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = hi * 16 + lo;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

enum class TagKind { None, Open, Close };
struct Tag {
  TagKind kind = TagKind::None;
  Color color;
  std::size_t length = 0;  // bytes, '<' to '>' inclusive
};

// Reads a colour tag starting at text[at] == '<'.
Tag ReadTag(std::string_view text, std::size_t at) {
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return {};
  const std::string_view inner = text.substr(at + 1, close - at - 1);
  const std::size_t length = close - at + 1;
  if (inner == "/color") return {TagKind::Close, {}, length};
  constexpr std::string_view kOpen = "color=";
  if (inner.substr(0, kOpen.size()) != kOpen) return {};
  if (auto c = ParseHexColor(inner.substr(kOpen.size()))) return {TagKind::Open, *c, length};
  return {};
}

// Decodes one code point at text[i], advancing i; invalid input yields U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  if (i + static_cast<std::size_t>(extra) >= text.size()) {  // cut off by the end of the text
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  // Overlong forms, UTF-16 surrogates and values past Unicode are not characters.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();)
    out.push_back(NextCodePoint(utf8, i));
  return out;
}

std::vector<RichChar> ParseRichText(std::string_view utf8) {
  std::vector<RichChar> out;
  ParseRichTextInto(utf8, out);
  return out;
}

void ParseRichTextInto(std::string_view utf8, std::vector<RichChar>& out) {
  out.clear();
  // Room to grow: a label typed out a letter at a time, or a count that gains a digit, grows into it
  // instead of asking the heap for every longer text.
  if (out.capacity() < utf8.size()) out.reserve(std::max({utf8.size(), 2 * out.capacity(), std::size_t{64}}));
  std::optional<Color> current;
  for (std::size_t i = 0; i < utf8.size();) {
    if (utf8[i] == '<') {
      const Tag tag = ReadTag(utf8, i);
      if (tag.kind == TagKind::Open) current = tag.color;
      if (tag.kind == TagKind::Close) current.reset();
      if (tag.kind != TagKind::None) {
        i += tag.length;
        continue;
      }
    }
    out.push_back({NextCodePoint(utf8, i), current});
  }
}

}  // namespace tt
