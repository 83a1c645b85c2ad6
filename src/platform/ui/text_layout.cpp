#include "platform/ui/text_layout.h"

#include <algorithm>

namespace tt {

namespace {

struct Line {
  std::size_t begin = 0, end = 0;  // character range, line break excluded
  float width = 0;
};

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

// Width of chars[begin, end) with kerning, trailing spaces not counted.
float MeasureRange(const std::vector<RichChar>& chars, std::size_t begin, std::size_t end, FontMetrics& font,
                   int px) {
  while (end > begin && IsSpace(chars[end - 1].code))
    --end;
  float w = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (i > begin) w += font.Kerning(chars[i - 1].code, chars[i].code, px);
    w += font.Advance(chars[i].code, px);
  }
  return w;
}

void BreakLines(const std::vector<RichChar>& chars, FontMetrics& font, const TextLayoutOptions& opt,
                std::vector<Line>& lines) {
  lines.clear();
  const bool wrapping = opt.wrap && opt.box.x > 0;
  std::size_t start = 0;
  while (start <= chars.size()) {
    // The hard line: up to the next line break.
    std::size_t hardEnd = start;
    while (hardEnd < chars.size() && chars[hardEnd].code != U'\n')
      ++hardEnd;
    std::size_t lineStart = start;
    while (true) {
      std::size_t end = hardEnd;
      if (wrapping && MeasureRange(chars, lineStart, hardEnd, font, opt.pixelSize) > opt.box.x) {
        // The longest run that fits, ending at a space; a word wider than the box breaks inside it.
        std::size_t lastSpace = lineStart;
        std::size_t fits = lineStart;
        float w = 0;
        for (std::size_t i = lineStart; i < hardEnd; ++i) {
          if (i > lineStart) w += font.Kerning(chars[i - 1].code, chars[i].code, opt.pixelSize);
          w += font.Advance(chars[i].code, opt.pixelSize);
          if (IsSpace(chars[i].code)) lastSpace = i + 1;
          if (w > opt.box.x && !IsSpace(chars[i].code)) break;
          fits = i + 1;
        }
        end = lastSpace > lineStart ? lastSpace : std::max(fits, lineStart + 1);
      }
      // Spaces where a line wraps are not placed: they would only push a right-aligned line inward.
      std::size_t shown = end;
      if (end < hardEnd)
        while (shown > lineStart && IsSpace(chars[shown - 1].code))
          --shown;
      lines.push_back({lineStart, shown, MeasureRange(chars, lineStart, shown, font, opt.pixelSize)});
      if (end >= hardEnd) break;
      lineStart = end;
      while (lineStart < hardEnd && IsSpace(chars[lineStart].code))
        ++lineStart;  // no leading spaces
      if (lineStart >= hardEnd) break;
    }
    start = hardEnd + 1;
  }
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<RichChar>& chars, FontMetrics& font,
                            const TextLayoutOptions& opt) {
  TextLayoutResult out;
  LayoutTextInto(chars, font, opt, out);
  return out;
}

void LayoutTextInto(const std::vector<RichChar>& chars, FontMetrics& font, const TextLayoutOptions& opt,
                    TextLayoutResult& out) {
  out.chars.clear();
  // Room to grow, as the parsed characters have: a text typed out letter by letter lays out into it.
  if (out.chars.capacity() < chars.size())
    out.chars.reserve(std::max({chars.size(), 2 * out.chars.capacity(), std::size_t{64}}));
  TextLayoutOptions o = opt;
  o.pixelSize = std::max(opt.pixelSize, 1);
  static thread_local std::vector<Line> lines;  // kept from layout to layout
  BreakLines(chars, font, o, lines);
  if (o.shrinkToFit && !o.wrap && o.box.x > 0) {
    // Widths follow the size almost in proportion; rounding of advances may leave a pixel over.
    auto widest = [&] {
      float w = 0;
      for (const Line& line : lines)
        w = std::max(w, line.width);
      return w;
    };
    for (float w = widest(); w > o.box.x && o.pixelSize > 1; w = widest()) {
      const int fitted = static_cast<int>(static_cast<float>(o.pixelSize) * o.box.x / w);
      o.pixelSize = std::clamp(fitted, 1, o.pixelSize - 1);
      BreakLines(chars, font, o, lines);
    }
  }
  const int px = o.pixelSize;
  out.pixelSize = px;
  out.lineCount = static_cast<int>(lines.size());
  const float ascent = font.Ascent(px), descent = font.Descent(px), skip = font.LineSkip(px);
  const float blockHeight = ascent + descent + skip * static_cast<float>(std::max(out.lineCount - 1, 0));
  float top = 0;  // y of the block's top edge
  switch (opt.verticalAlign) {
    case TextVerticalAlign::Top:
      top = opt.box.y * 0.5f;
      break;
    case TextVerticalAlign::Middle:
      top = blockHeight * 0.5f;
      break;
    case TextVerticalAlign::Bottom:
      top = -opt.box.y * 0.5f + blockHeight;
      break;
  }
  out.min = {INFINITY, top - blockHeight};
  out.max = {-INFINITY, top};
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float x = 0;
    switch (opt.align) {
      case TextAlign::Left:
        x = -opt.box.x * 0.5f;
        break;
      case TextAlign::Center:
        x = -line.width * 0.5f;
        break;
      case TextAlign::Right:
        x = opt.box.x * 0.5f - line.width;
        break;
    }
    out.min.x = std::min(out.min.x, x);
    out.max.x = std::max(out.max.x, x + line.width);
    const float baseline = top - ascent - skip * static_cast<float>(li);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) x += font.Kerning(chars[i - 1].code, chars[i].code, px);
      const float adv = font.Advance(chars[i].code, px);
      out.chars.push_back({static_cast<int>(i), chars[i].code, x, baseline, adv, chars[i].color});
      x += adv;
    }
  }
  if (out.chars.empty() && lines.empty()) out.min.x = out.max.x = 0;
}

}  // namespace tt
