#include "platform/render/color_gradient.h"

#include <algorithm>
#include <cmath>

namespace tt {

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  for (Key& k : keys_)
    k.time = std::isfinite(k.time) ? std::clamp(k.time, 0.0f, 1.0f) : 0.0f;
  // Stable, so two keys at the same time keep their order: a hard step from the first to the second.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const {
  if (keys_.empty()) return Color{};
  t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
  if (t <= keys_.front().time) return keys_.front().color;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      return span <= 0 ? b.color : Color::Lerp(a.color, b.color, (t - a.time) / span);
    }
  }
  return keys_.back().color;
}

}  // namespace tt
