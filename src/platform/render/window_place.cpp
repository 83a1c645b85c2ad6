#include "platform/render/window_place.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {
constexpr int kAspectWide = 9, kAspectTall = 16;
constexpr int kSmallestSide = 64;

// Keeps a window of this size on the screen, the top-left corner first when it is larger than the screen.
int Place(int start, int room, int size) {
  return start + std::max(0, (room - size) / 2);
}
}  // namespace

ScreenRect FirstWindowPlace(const ScreenRect& usable, const std::optional<ScreenRect>& asked) {
  ScreenRect place;
  if (asked) {
    place.width = asked->width;
    place.height = asked->height;
  } else {
    const int room = static_cast<int>(std::floor(usable.height * kFirstWindowShare));
    const int across = static_cast<int>(std::floor(usable.width * kFirstWindowShare));
    place.height = std::max(kSmallestSide, std::min(room, across * kAspectTall / kAspectWide));
    place.width = std::max(kSmallestSide, place.height * kAspectWide / kAspectTall);
  }
  place.x = Place(usable.x, usable.width, place.width);
  place.y = Place(usable.y, usable.height, place.height);
  return place;
}

}  // namespace tt
