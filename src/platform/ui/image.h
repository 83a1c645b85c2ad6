#pragma once
// A UI image: fills its object's UIRect with a picture tinted by `color`, or, without a picture, with
// a filled rectangle in `color` whose corners are rounded by `cornerRadius` canvas units (panels,
// rounded buttons). `enabled` says whether it is drawn at all.
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/sprite.h"

namespace tt {

class Image : public Component {
 public:
  Image() = default;
  explicit Image(Color c) : color(c) {}

  bool enabled = true;
  Color color{1, 1, 1, 1};
  std::optional<Sprite> sprite;
  float cornerRadius = 0;
  bool preserveAspect = false;  // fit the picture inside the rectangle instead of stretching it
};

}  // namespace tt
