#pragma once
// A text label on a scene object. It keeps its text and style; the drawing back-end renders it (rich text
// with colour tags). Every change of its text is traced as {"kind":"text","object":...,"text":...}.
#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace tt {

enum class TextAlign { Left, Center, Right };

class TextLabel : public Component {
 public:
  explicit TextLabel(std::string text = {}) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  Color color{1, 1, 1, 1};
  float fontSize = 36;  // canvas units
  TextAlign align = TextAlign::Center;
  bool wrap = true;

  // Bumped whenever text or style changes, so the renderer rebuilds its texture only then.
  std::uint64_t version() const { return version_; }
  void Touch() { ++version_; }

 private:
  std::string text_;
  std::uint64_t version_ = 0;
};

}  // namespace tt
