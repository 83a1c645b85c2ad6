#include "platform/ui/text_label.h"

#include "platform/engine/game_object.h"
#include "platform/trace/trace.h"

namespace tt {

void TextLabel::SetText(std::string text) {
  if (trace::Enabled()) trace::Line("text").Str("object", gameObject().name()).Str("text", text);
  text_ = std::move(text);
  ++version_;
}

}  // namespace tt
