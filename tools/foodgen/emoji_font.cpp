/*
 * Opens a colour emoji font through SDL_ttf and turns one emoji at a time into a straight-alpha
 * RGBA picture. Opening also renders an unmapped code point and keeps the result, so that drawing
 * can recognise the font's empty box. Drawing first checks every code point, then renders, then
 * rejects pictures that are blank or equal to that box. Each open font holds one SDL_ttf start,
 * which moves along with the object and is given back only after the font is closed.
 */
#include "emoji_font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/assets/food_asset_files.h"
#include "platform/assets/straight_alpha.h"

namespace tt::foodgen {

namespace {

// The pixel size of the font's only bitmap strike; other sizes would be scaled, or refused.
constexpr int kStrikeSize = 109;
// Private-use code point no font maps, to learn what a missing glyph looks like.
constexpr char kUnmapped[] = "\xF4\x8F\xBF\xBD";  // U+10FFFD

// The lead byte gives the number of continuation bytes, each adding six bits. F0 9F 8D 94 has
// three: F0 leaves 0, then 1F, 7CD and finally 1F354. Text cut off inside a character ends the
// inner loop early instead of reading past the end.
std::vector<std::uint32_t> CodePoints(std::string_view utf8) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = std::uint8_t(utf8[i]);
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    std::uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra && i + std::size_t(k) < utf8.size(); ++k)
      cp = (cp << 6) | (std::uint8_t(utf8[i + std::size_t(k)]) & 0x3F);
    out.push_back(cp);
    i += std::size_t(extra) + 1;
  }
  return out;
}

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Needs a non-null `error`, which is written on failure.
std::optional<RgbaImage> Render(_TTF_Font* font, const char* utf8, std::string* error) {
  SurfacePtr drawn(TTF_RenderUTF8_Blended(font, utf8, SDL_Color{255, 255, 255, 255}));
  if (!drawn) {
    *error = std::string("cannot draw the emoji: ") + TTF_GetError();
    return std::nullopt;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    *error = std::string("cannot convert the emoji bitmap: ") + SDL_GetError();
    return std::nullopt;
  }
  RgbaImage image(rgba->w, rgba->h);
  // Copied row by row because a surface's pitch may be wider than its four bytes per pixel.
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch);
    std::copy(row, row + std::size_t(rgba->w) * 4, image.At(0, y));
  }
  UnpremultiplyIfPremultiplied(image);
  return image;
}

// Looks at every fourth byte, the alpha; a picture whose alpha stays at 127 or below counts as
// blank.
bool HasOpaquePixel(const RgbaImage& image) {
  for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    if (image.pixels[i] >= 128) return true;
  return false;
}

}  // namespace

void EmojiFont::Closer::operator()(_TTF_Font* font) const {
  TTF_CloseFont(font);
}

// Takes the start flag away from `other`, so its destructor does not quit SDL_ttf under the moved
// font.
EmojiFont::EmojiFont(EmojiFont&& other) noexcept
    : font_(std::move(other.font_)),
      ttfStarted_(std::exchange(other.ttfStarted_, false)),
      missingGlyph_(std::move(other.missingGlyph_)) {}

EmojiFont& EmojiFont::operator=(EmojiFont&& other) noexcept {
  if (this != &other) {
    // Replacing the font closes the old one, which must happen before this object's own SDL_ttf
    // start is given back.
    font_ = std::move(other.font_);
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = std::exchange(other.ttfStarted_, false);
    missingGlyph_ = std::move(other.missingGlyph_);
  }
  return *this;
}

EmojiFont::~EmojiFont() {
  // Members are destroyed only after this body, so the font is closed by hand to come before
  // TTF_Quit.
  font_.reset();
  if (ttfStarted_) TTF_Quit();
}

std::optional<EmojiFont> EmojiFont::Open(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    *error = std::string(kFoodFontHint) + " (no font at " + path.string() + ")";
    return std::nullopt;
  }
  EmojiFont font;
  if (TTF_Init() != 0) {
    *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return std::nullopt;
  }
  // Set as soon as the start succeeds, so each later return lets the destructor undo it.
  font.ttfStarted_ = true;
  font.font_.reset(TTF_OpenFont(path.string().c_str(), kStrikeSize));
  if (!font.font_) {
    *error = std::string(kFoodFontHint) + " (cannot open " + path.string() + ": " + TTF_GetError() + ")";
    return std::nullopt;
  }
  std::string ignored;
  // A failure here is not fatal: the picture stays empty and Draw skips that comparison.
  font.missingGlyph_ = Render(font.font_.get(), kUnmapped, &ignored);
  return font;
}

std::optional<RgbaImage> EmojiFont::Draw(std::string_view utf8, std::string* error) const {
  for (std::uint32_t cp : CodePoints(utf8)) {
    if (!TTF_GlyphIsProvided32(font_.get(), cp)) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "U+%04X", unsigned(cp));
      *error = std::string("the emoji font has no glyph for ") + hex + "; pick another food";
      return std::nullopt;
    }
  }
  // Copied into a string because a string_view need not end in the NUL that SDL_ttf reads up to.
  auto image = Render(font_.get(), std::string(utf8).c_str(), error);
  if (!image) return std::nullopt;
  if (!HasOpaquePixel(*image) ||
      (missingGlyph_ && missingGlyph_->width == image->width && missingGlyph_->pixels == image->pixels)) {
    *error = "the emoji font draws an empty box for this emoji; pick another food";
    return std::nullopt;
  }
  return image;
}

}  // namespace tt::foodgen
