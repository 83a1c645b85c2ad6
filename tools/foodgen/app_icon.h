#pragma once
// The game's icon for desktop menus: three pieces of food stacked on a platform, on the curtain colour.
#include <optional>
#include <string>

#include "emoji_font.h"
#include "platform/assets/rgba_image.h"

namespace tt::foodgen {

// The sizes desktop menus look for; the window shows the 256 px one.
inline constexpr int kAppIconSides[] = {48, 64, 128, 192, 256, 512};  // 192 and 512: the web app's too
inline constexpr int kWindowIconSide = 256;

std::optional<RgbaImage> DrawAppIcon(const EmojiFont& font, int side, std::string* error);

}  // namespace tt::foodgen
