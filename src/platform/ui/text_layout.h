#pragma once
// Places the characters of a label: lines broken at line breaks and (when wrapping) at spaces so that
// they fit the box width, each line aligned left, centred or right, the block aligned to the top,
// middle or bottom of the box. Pure arithmetic over font metrics, in pixels.
//
// Coordinates: the origin is the centre of the box, x to the right, y upwards. A box width of 0 never
// wraps (the alignment is then relative to the origin), and a box height of 0 aligns around it.
#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_label.h"

namespace tt {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // All in pixels for a font of `pixelSize` pixels.
  virtual float Advance(char32_t code, int pixelSize) = 0;
  virtual float Kerning(char32_t left, char32_t right, int pixelSize) = 0;
  virtual float Ascent(int pixelSize) = 0;    // above the baseline, positive
  virtual float Descent(int pixelSize) = 0;   // below the baseline, positive
  virtual float LineSkip(int pixelSize) = 0;  // baseline to baseline
};

struct PlacedChar {
  int slot = 0;  // index into the label's characters
  char32_t code = 0;
  float x = 0;         // pen position, left of the character
  float baseline = 0;  // y of the baseline
  float advance = 0;
  std::optional<Color> color;
};

struct TextLayoutResult {
  std::vector<PlacedChar> chars;  // printable characters only (no line breaks)
  int lineCount = 0;
  Vec2 min, max;      // the block of lines (ascent to descent, pen extents)
  int pixelSize = 0;  // the size laid out at: smaller than asked where the text was shrunk to fit
};

struct TextLayoutOptions {
  int pixelSize = 36;
  Vec2 box{0, 0};
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  // Lines wider than the box are not broken but the whole text is laid out smaller until the widest
  // fits (a button's word in a longer language). Used where `wrap` is off.
  bool shrinkToFit = false;
};

TextLayoutResult LayoutText(const std::vector<RichChar>& chars, FontMetrics& font,
                            const TextLayoutOptions& opt);
// The same into `out`, which keeps its capacity: a label whose text changes often (a height, a count)
// is laid out again without the heap.
void LayoutTextInto(const std::vector<RichChar>& chars, FontMetrics& font, const TextLayoutOptions& opt,
                    TextLayoutResult& out);

}  // namespace tt
