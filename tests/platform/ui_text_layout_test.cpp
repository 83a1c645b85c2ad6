// Placing the characters of a label: alignment, wrapping inside the rectangle, line breaks, slots.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/text_layout.h"

namespace tt {
namespace {

// A font where every character is 10 pixels wide, 8 up and 2 down, lines 12 apart; "AV" kerns by -3.
class Monospace : public FontMetrics {
 public:
  float Advance(char32_t, int) override { return 10; }
  float Kerning(char32_t a, char32_t b, int) override { return a == U'A' && b == U'V' ? -3 : 0; }
  float Ascent(int) override { return 8; }
  float Descent(int) override { return 2; }
  float LineSkip(int) override { return 12; }
};

// The lines as text, joined by '|', from the placed characters' baselines.
std::string Lines(const TextLayoutResult& r, const std::vector<RichChar>& chars) {
  std::string out;
  float baseline = r.chars.empty() ? 0 : r.chars.front().baseline;
  for (const PlacedChar& c : r.chars) {
    if (c.baseline != baseline) {
      out += '|';
      baseline = c.baseline;
    }
    out += static_cast<char>(chars[static_cast<std::size_t>(c.slot)].code);
  }
  return out;
}

TEST(TextLayout, WrapsAtSpacesInsideTheBox) {
  Monospace font;
  struct Case {
    const char* text;
    float width;
    bool wrap;
    const char* lines;
  };
  const Case cases[] = {
      {"best: 12.35", 200, true, "best: 12.35"},
      {"best height so far", 100, true, "best|height so|far"},  // 10 characters per line
      {"best height so far", 100, false, "best height so far"},
      {"best height", 0, true, "best height"},                 // no width: no wrapping
      {"Hoehenrekordmarke", 100, true, "Hoehenreko|rdmarke"},  // a long word breaks inside
      {"one\ntwo  three", 0, true, "one|two  three"},          // line breaks always count
      {"a  b", 20, true, "a|b"},                               // spaces at a break vanish
  };
  for (const Case& c : cases) {
    const auto chars = ParseRichText(c.text);
    TextLayoutOptions o;
    o.box = {c.width, 100};
    o.wrap = c.wrap;
    EXPECT_EQ(Lines(LayoutText(chars, font, o), chars), c.lines) << c.text;
  }
}

// A font whose characters are half as wide as its size, as a real font's grow with the size.
class HalfWidth : public FontMetrics {
 public:
  float Advance(char32_t, int px) override { return static_cast<float>(px) * 0.5f; }
  float Kerning(char32_t, char32_t, int) override { return 0; }
  float Ascent(int px) override { return static_cast<float>(px) * 0.8f; }
  float Descent(int px) override { return static_cast<float>(px) * 0.2f; }
  float LineSkip(int px) override { return static_cast<float>(px); }
};

TEST(TextLayout, AShrinkingLabelTooWideForItsBoxIsLaidOutSmallerOnOneLine) {
  HalfWidth font;
  struct Case {
    const char* text;
    bool wrap;
    int pixelSize;  // laid out at, asked for 40
    int lines;
    std::size_t placed;
  };
  const Case cases[] = {
      {"Tutorial spielen", false, 35, 1, 16},  // 320 wide at 40, 280 at 35: the box is 284
      {"play tutorial", false, 40, 1, 13},     // 260 wide: fits as it is
      {"Tutorial spielen", true, 40, 2, 15},   // wrapping labels break lines instead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto chars = ParseRichText(c.text);
    TextLayoutOptions o;
    o.pixelSize = 40;
    o.box = {284, 76};
    o.wrap = c.wrap;
    o.shrinkToFit = true;
    const TextLayoutResult r = LayoutText(chars, font, o);
    EXPECT_EQ(r.pixelSize, c.pixelSize);
    EXPECT_EQ(r.lineCount, c.lines);
    EXPECT_LE(r.max.x - r.min.x, o.box.x);
    EXPECT_EQ(r.chars.size(), c.placed);
  }
}

TEST(TextLayout, AlignsLinesAndTheBlockInTheBox) {
  Monospace font;
  const auto chars = ParseRichText("ab\nabcd");
  struct Case {
    TextAlign align;
    TextVerticalAlign vertical;
    float firstX, secondX;  // pen x of each line's first character
    float firstBaseline;
  };
  // Box 100 x 60 around the origin; the block is 8 + 2 + 12 = 22 high.
  const Case cases[] = {
      {TextAlign::Left, TextVerticalAlign::Top, -50, -50, 30 - 8},
      {TextAlign::Center, TextVerticalAlign::Middle, -10, -20, 11 - 8},
      {TextAlign::Right, TextVerticalAlign::Bottom, 30, 10, -30 + 22 - 8},
  };
  for (const Case& c : cases) {
    TextLayoutOptions o;
    o.box = {100, 60};
    o.align = c.align;
    o.verticalAlign = c.vertical;
    const TextLayoutResult r = LayoutText(chars, font, o);
    ASSERT_EQ(r.chars.size(), 6u);
    EXPECT_FLOAT_EQ(r.chars[0].x, c.firstX);
    EXPECT_FLOAT_EQ(r.chars[2].x, c.secondX);
    EXPECT_FLOAT_EQ(r.chars[0].baseline, c.firstBaseline);
    EXPECT_FLOAT_EQ(r.chars[2].baseline, c.firstBaseline - 12);
    EXPECT_EQ(r.lineCount, 2);
  }
}

TEST(TextLayout, SlotsNameTheLabelsCharactersAndColoursCarryOver) {
  Monospace font;
  // Slot 2 is the line break: it is a slot, but nothing is placed for it.
  const auto chars = ParseRichText("<color=#FF0000>AV\n</color>x");
  TextLayoutOptions o;
  o.align = TextAlign::Left;
  const TextLayoutResult r = LayoutText(chars, font, o);
  ASSERT_EQ(r.chars.size(), 3u);
  EXPECT_EQ(r.chars[0].slot, 0);
  EXPECT_EQ(r.chars[1].slot, 1);
  EXPECT_EQ(r.chars[2].slot, 3);
  EXPECT_FLOAT_EQ(r.chars[1].x, 7) << "kerned";
  EXPECT_TRUE(r.chars[1].color.has_value());
  EXPECT_FALSE(r.chars[2].color.has_value());
}

}  // namespace
}  // namespace tt
