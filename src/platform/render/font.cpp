/*
 * Opens a TrueType font through SDL_ttf, measures its characters and packs their pictures into
 * shared atlas pages. The public calls go through Impl, which opens the font once for each pixel
 * size on first use and keeps it. A glyph asked for the first time is rasterised, cropped and
 * copied into the current page; later requests find it in a table. The library is counted in when
 * a font is opened and counted out after its sizes are closed, an order that must hold.
 */
#include "platform/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/assets/data_files.h"
#include "platform/render/glyph_table.h"

namespace tt {

namespace {

// Copied into the game's data files by the build, from the Debian package fonts-comfortaa.
constexpr const char* kDataFile = "fonts/Comfortaa-Bold.ttf";
constexpr int kPageSize = 1024;
// Clear pixels kept between neighbouring glyphs and along the page's edge, so that no two pictures
// touch.
constexpr int kPadding = 1;

int ClampSize(int px) {
  return std::clamp(px, Font::kMinPixelSize, Font::kMaxPixelSize);
}

// The size fills the upper 32 bits and the character the lower 32, so no two pairs share a key:
// 'A' (65) at 36 pixels gives 36 * 2^32 + 65.
std::uint64_t GlyphKey(char32_t code, int px) {
  return (static_cast<std::uint64_t>(px) << 32) | code;
}

// Keeps SDL_ttf initialised while any font is open.
class TtfLibrary {
 public:
  // A failed start leaves the count as it was, so a caller that gets false must not call Release.
  static bool Acquire() {
    if (users_ == 0 && TTF_Init() != 0) return false;
    ++users_;
    return true;
  }
  static void Release() {
    if (--users_ == 0) TTF_Quit();
  }

 private:
  static inline int users_ = 0;
};

}  // namespace

struct Font::Impl {
  std::string path;
  // A size that failed to open is kept as null, so it is not tried again.
  std::map<int, TTF_Font*> sizes;
  GlyphTable<Glyph> glyphs;
  GlyphTable<float> advances;
  std::vector<TextureId> pages;
  // Glyphs stand in rows: the next free x, the row's top, and the height of its tallest glyph so
  // far.
  int shelfX = 0, shelfY = 0, shelfHeight = 0;

  ~Impl() {
    for (auto& [px, f] : sizes)
      TTF_CloseFont(f);
    for (TextureId p : pages)
      Textures::Remove(p);
  }

  TTF_Font* At(int px) {
    px = ClampSize(px);
    auto it = sizes.find(px);
    if (it != sizes.end()) return it->second;
    // Through RWops, so the font is read from an Android package as from a folder.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 hands the file over to SDL_ttf, which closes it, also when opening fails.
    TTF_Font* f = file ? TTF_OpenFontRW(file, 1, px) : nullptr;
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    sizes[px] = f;
    return f;
  }

  // Newline and tab become a space, which Rasterise leaves without a picture.
  char32_t Drawable(TTF_Font* f, char32_t code) {
    if (code == U'\n' || code == U'\t') return U' ';
    return TTF_GlyphIsProvided32(f, code) ? code : U'?';
  }

  // A place for a w x h picture in the current page, or a fresh page.
  std::pair<TextureId, PixelRect> Reserve(int w, int h) {
    // A glyph that would cross the right edge starts a new row under the tallest of this one: a
    // row at y 1 with height 30 is followed by one at y 32.
    if (pages.empty() || shelfX + w + kPadding > kPageSize) {
      shelfX = kPadding;
      shelfY += shelfHeight + kPadding;
      shelfHeight = 0;
    }
    // Tested after the row change, since the new row may be the one that no longer fits. Earlier
    // pages get no more glyphs.
    if (pages.empty() || shelfY + h + kPadding > kPageSize) {
      pages.push_back(Textures::Add(RgbaImage(kPageSize, kPageSize)));
      shelfX = shelfY = kPadding;
      shelfHeight = 0;
    }
    const PixelRect r{shelfX, shelfY, w, h};
    shelfX += w + kPadding;
    shelfHeight = std::max(shelfHeight, h);
    return {pages.back(), r};
  }

  // Any early return gives a glyph without a texture, and GetGlyph stores that too, so a failure
  // is not retried.
  Glyph Rasterise(char32_t code, int px) {
    TTF_Font* f = At(px);
    Glyph g;
    if (!f) return g;
    code = Drawable(f, code);
    if (code == U' ') return g;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(f, code, SDL_Color{255, 255, 255, 255});
    if (!raw) return g;
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, which puts alpha at
    // offset 3 below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return g;
    // Crop to the pixels that show; the surface's top is the font's ascent above the baseline.
    const auto* pix = static_cast<const std::uint8_t*>(s->pixels);
    // The box starts inside out; x1 is still -1 afterwards when no pixel shows.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if (pix[y * s->pitch + x * 4 + 3] != 0) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    // A picture that would not fit a fresh page with its padding is left out; Reserve does not
    // check this itself.
    if (x1 >= 0 && x1 - x0 + 1 + 2 * kPadding < kPageSize && y1 - y0 + 1 + 2 * kPadding < kPageSize) {
      const int w = x1 - x0 + 1, h = y1 - y0 + 1;
      auto [page, rect] = Reserve(w, h);
      RgbaImage* img = Textures::Edit(page);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // Coverage goes into alpha over plain white, so one picture serves every text colour.
          const std::uint8_t a = pix[(y0 + y) * s->pitch + (x0 + x) * 4 + 3];
          SetPixel(*img, rect.x + x, rect.y + y, {255, 255, 255, a});
        }
      g.texture = page;
      g.rect = rect;
      int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
      TTF_GlyphMetrics32(f, code, &minx, &maxx, &miny, &maxy, &adv);
      // The surface starts left of the pen when the glyph reaches there: with minx -2 and x0 0,
      // left is -2; with minx 3 and x0 3, it is 3.
      g.left = static_cast<float>(x0 + std::min(minx, 0));
      // With an ascent of 30 and the first visible row at 8, the top is 22 above the baseline.
      g.top = static_cast<float>(TTF_FontAscent(f) - y0);
    }
    SDL_FreeSurface(s);
    return g;
  }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Font::~Font() {
  const bool hadLibrary = impl_ != nullptr;
  // The sizes must be closed while the library still runs, so Impl goes before Release.
  impl_.reset();
  if (hadLibrary) TtfLibrary::Release();
}

std::string Font::DefaultPath() {
  // A variable that is set but empty counts as not set.
  if (const char* env = std::getenv(kEnvironment); env && *env) return env;
#ifdef TT_SYSTEM_TEXT_FONT
  return TT_SYSTEM_TEXT_FONT;  // a distribution's package: the font's own package has it
#else
  return DataFiles::Path(kDataFile);
#endif
}

std::unique_ptr<Font> Font::Load(std::string* error) {
  return Open(DefaultPath(), error);
}

std::unique_ptr<Font> Font::Open(const std::string& path, std::string* error) {
  if (!TtfLibrary::Acquire()) {
    if (error) *error = std::string("the font library did not start: ") + TTF_GetError();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  // From here the Font owns the library count, so returning nullptr below also releases it.
  std::unique_ptr<Font> font(new Font(std::move(impl)));
  // Opening one size shows whether the file is a usable font; the size stays open for later.
  if (!font->impl_->At(36)) {
    if (error) {
      *error = "cannot open the font " + path + " (" + TTF_GetError() + "); reinstall the game, or set " +
               DataFiles::kEnvironment + " to the folder of its data or " + kEnvironment + " to a .ttf file";
    }
    return nullptr;
  }
  return font;
}

const std::string& Font::path() const {
  return impl_->path;
}

const Glyph& Font::GetGlyph(char32_t code, int pixelSize) {
  const int px = ClampSize(pixelSize);
  const std::uint64_t key = GlyphKey(code, px);
  if (const Glyph* known = impl_->glyphs.Find(key)) return *known;
  return impl_->glyphs.Insert(key, impl_->Rasterise(code, px));
}

float Font::Advance(char32_t code, int pixelSize) {
  // A line break takes no width and needs no table entry.
  if (code == U'\n') return 0;
  const int px = ClampSize(pixelSize);
  const std::uint64_t key = GlyphKey(code, px);
  if (const float* known = impl_->advances.Find(key)) return *known;
  float adv = 0;
  if (TTF_Font* f = impl_->At(px)) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
    if (TTF_GlyphMetrics32(f, impl_->Drawable(f, code), &minx, &maxx, &miny, &maxy, &a) == 0) adv = a;
  }
  // The size asked for may be clamped; scale back so layouts stay proportional.
  adv *= static_cast<float>(pixelSize) / static_cast<float>(px);
  impl_->advances.Insert(key, adv);
  return adv;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
  TTF_Font* f = impl_->At(pixelSize);
  if (!f) return 0;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, left, right));
}

float Font::Ascent(int pixelSize) {
  TTF_Font* f = impl_->At(pixelSize);
  return f ? static_cast<float>(TTF_FontAscent(f)) : 0;
}

float Font::Descent(int pixelSize) {
  TTF_Font* f = impl_->At(pixelSize);
  // SDL_ttf gives the descent as a negative height; callers get a positive distance below the
  // baseline.
  return f ? static_cast<float>(-TTF_FontDescent(f)) : 0;
}

float Font::LineSkip(int pixelSize) {
  TTF_Font* f = impl_->At(pixelSize);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0;
}

}  // namespace tt
