#pragma once
// A colour that varies over 0..1: keys (time, colour) with straight blends between them. Before the first
// key the first colour holds, after the last the last one; a parameter above 1 reads as 1 and below 0 as 0.
#include <vector>

#include "platform/engine/math.h"

namespace tt {

class ColorGradient {
 public:
  struct Key {
    float time;  // 0..1; keys outside are clamped into the range
    Color color;
  };

  ColorGradient() = default;  // white everywhere
  explicit ColorGradient(std::vector<Key> keys);

  Color Evaluate(float t) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;  // sorted by time
};

}  // namespace tt
