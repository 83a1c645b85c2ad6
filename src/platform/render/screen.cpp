/*
 * Changes both shared dimensions together, or neither unless both are positive.
 */
#include "platform/render/screen.h"

namespace tt {

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
}

}  // namespace tt
