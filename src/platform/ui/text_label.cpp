#include "platform/ui/text_label.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/trace/trace.h"

namespace tt {

namespace {
// A slot number past this is a mistake (a runaway loop), not a character of a label.
constexpr int kMaxSlots = 4096;
}  // namespace

void TextLabel::SetText(std::string_view text) {
  if (trace::Enabled()) trace::Line("text").Str("object", gameObject().name()).Str("text", text);
  if (text == text_) return;  // the same text keeps its layout
  text_.assign(text);         // in place: a label that changes often keeps its buffer
  ++version_;
}

const std::vector<RichChar>& TextLabel::characters() const {
  if (parsedVersion_ != version_) {
    ParseRichTextInto(text_, parsed_);
    parsedVersion_ = version_;
  }
  return parsed_;
}

TextLabel::CharTransform TextLabel::charTransform(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(slots_.size())) return {};
  return slots_[static_cast<std::size_t>(slot)];
}

TextLabel::CharTransform* TextLabel::Slot(int slot) {
  if (slot < 0 || slot >= kMaxSlots) return nullptr;
  if (slot >= static_cast<int>(slots_.size())) slots_.resize(static_cast<std::size_t>(slot) + 1);
  return &slots_[static_cast<std::size_t>(slot)];
}

void TextLabel::OnEnable() {
  world().Local<ActiveList<TextLabel>>().Add(this);
}
void TextLabel::OnDisable() {
  world().Local<ActiveList<TextLabel>>().Remove(this);
}

void TextLabel::SetCharScale(int slot, float scale) {
  if (CharTransform* s = Slot(slot)) s->scale = scale;
}

void TextLabel::SetCharOffsetY(int slot, float offsetY) {
  if (CharTransform* s = Slot(slot)) s->offsetY = offsetY;
}

}  // namespace tt
