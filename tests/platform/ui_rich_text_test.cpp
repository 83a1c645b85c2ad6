// The rich-text parser behind every label: colour tags, UTF-8, and text that only looks like a tag.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/rich_text.h"

namespace tt {
namespace {

// Renders the parse as "text|colours": one letter per character, '-' for the label's colour, and for a
// tag colour a letter by order of first appearance ('a' for the first distinct colour, 'b' for the
// next), so a table row states the expected result compactly. Exact values are checked separately.
std::string Describe(const std::vector<RichChar>& chars) {
  std::vector<Color> seen;
  std::string text, colours;
  for (const RichChar& c : chars) {
    if (c.code < 0x80) {
      text += static_cast<char>(c.code);
    } else {
      text += "{" + std::to_string(static_cast<unsigned>(c.code)) + "}";
    }
    if (!c.color) {
      colours += '-';
      continue;
    }
    std::size_t i = 0;
    while (i < seen.size() && !(seen[i] == *c.color))
      ++i;
    if (i == seen.size()) seen.push_back(*c.color);
    colours += static_cast<char>('a' + i);
  }
  return text + "|" + colours;
}

TEST(RichText, ColourTags) {
  struct Case {
    const char* input;
    const char* want;
  };
  const Case cases[] = {
      {"plain", "plain|-----"},
      {"<color=#FF0000>ab</color>c", "abc|aa-"},
      // A tag colours what follows until the next tag; there is no nesting, and </color> goes back to
      // the label's colour, not to the colour before.
      {"a<color=#10FFFF>b<color=#C0FFFF>c</color>d", "abcd|-ab-"},
      // The title: a tag before every letter, alternating, no closing tags.
      {"<color=#FFCC5C>T<color=#FF6F69>O<color=#FFCC5C>T", "TOT|aba"},
      {"</color>a", "a|-"},                  // a closing tag with nothing open is harmless
      {"a <color=#FF0000> b", "a  b|--aa"},  // spaces are characters too
      {"", "|"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(ParseRichText(c.input)), c.want) << c.input;
}

TEST(RichText, TagColourValues) {
  struct Case {
    const char* input;
    Color want;
  };
  const Case cases[] = {
      {"<color=#FFCC5C>x", Color::FromBytes(255, 204, 92, 255)},     // six digits are opaque
      {"<color=#ff6f69>x", Color::FromBytes(255, 111, 105, 255)},    // lower case
      {"<color=#96CEB480>x", Color::FromBytes(150, 206, 180, 128)},  // eight digits carry alpha
  };
  for (const Case& c : cases) {
    const auto chars = ParseRichText(c.input);
    ASSERT_EQ(chars.size(), 1u) << c.input;
    ASSERT_TRUE(chars[0].color.has_value()) << c.input;
    EXPECT_EQ(*chars[0].color, c.want) << c.input;
  }
}

TEST(RichText, MalformedTagsAreDrawnAsText) {
  const char* inputs[] = {
      "<color=#12345>x",    // five digits
      "<color=#1234567>x",  // seven digits
      "<color=#GG0000>x",   // not hex
      "<color=red>x",       // colour names are not understood
      "<color=#FF0000",     // never closed
      "<b>x</b>",           // another tag
      "< color=#FF0000>x",  // a space inside
      "<COLOR=#FF0000>x",   // the tag name is lower case
  };
  for (const char* in : inputs) {
    const auto chars = ParseRichText(in);
    std::string shown;
    for (const RichChar& c : chars) {
      shown += static_cast<char>(c.code);
      EXPECT_FALSE(c.color.has_value()) << in;
    }
    EXPECT_EQ(shown, in);
  }
  // A broken tag does not swallow a good one after it.
  EXPECT_EQ(Describe(ParseRichText("<x<color=#FF0000>y")), "<xy|--a");
}

TEST(RichText, Utf8) {
  struct Case {
    const char* input;
    std::u32string want;
  };
  const Case cases[] = {
      {"H\xC3\xB6he \xC3\xBC\xC3\xA4\xC3\x9F",
       U"H\u00f6he \u00fc\u00e4\u00df"},    // German umlauts and sharp s
      {"\xE2\x82\xAC", U"\u20ac"},          // three bytes
      {"\xF0\x9F\x8D\x95", U"\U0001F355"},  // four bytes
      {"a\xFF"
       "b",
       U"a\uFFFDb"},  // a byte that never starts a character
      {"a\xC3"
       "b",
       U"a\uFFFDb"},                      // a lead byte without its continuation
      {"ab\xE2\x82", U"ab\uFFFD\uFFFD"},  // cut off at the end
      {"\xC0\xAF", U"\uFFFD"},            // an overlong '/'
      {"\xED\xA0\x80", U"\uFFFD"},        // a UTF-16 surrogate
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeUtf8(c.input), c.want) << c.input;
  // Tags and multi-byte characters together: one colour per character, not per byte.
  const auto chars = ParseRichText("<color=#FF0000>\xC3\xBC</color>\xC3\xA4");
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0].code, U'\u00fc');
  EXPECT_TRUE(chars[0].color.has_value());
  EXPECT_EQ(chars[1].code, U'\u00e4');
  EXPECT_FALSE(chars[1].color.has_value());
}

}  // namespace
}  // namespace tt
