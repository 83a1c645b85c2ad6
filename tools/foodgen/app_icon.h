#pragma once
// The game's icon for desktop menus: three pieces of food stacked on a platform, on the curtain colour.
#include <optional>
#include <string>

#include "emoji_font.h"
#include "platform/assets/rgba_image.h"

namespace tt::foodgen {

inline constexpr int kAppIconSide = 256;

std::optional<RgbaImage> DrawAppIcon(const EmojiFont& font, std::string* error);

}  // namespace tt::foodgen
