#pragma once
// The game's icon for desktop menus: three pieces of food stacked on a platform, on the curtain colour.
#include <optional>
#include <string>

#include "emoji_font.h"
#include "platform/assets/rgba_image.h"

namespace tt::foodgen {

inline constexpr int kAppIconSide = 256;
// The web app's icons, which a phone's home screen asks for in these sizes.
inline constexpr int kWebIconSides[] = {192, 512};

// The icon `side` pixels square, the same picture at any size.
std::optional<RgbaImage> DrawAppIcon(const EmojiFont& font, int side, std::string* error);

}  // namespace tt::foodgen
