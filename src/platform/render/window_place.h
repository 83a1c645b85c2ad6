#pragma once
// Where the first window opens and how big it is. A portrait game on a landscape desktop screen: the
// largest 9:16 window within about 90% of the usable area (the screen less its panels), centred in it.
// A size the player asked for is kept, but the window is moved so that its title bar is on the screen.
#include <optional>

namespace tt {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

inline constexpr double kFirstWindowShare = 0.9;

// `usable` is the display's usable area in the window system's units; `asked` a size from --size.
ScreenRect FirstWindowPlace(const ScreenRect& usable, const std::optional<ScreenRect>& asked);

}  // namespace tt
