#pragma once
// The text font: a rounded TrueType font (Comfortaa) among the game's data files, or the file named by
// the TT_FONT environment variable. Characters are rasterised once per pixel size into white-on-clear atlas
// pages (Textures), then drawn tinted; a label's text change costs a new layout, never new pixels for
// characters already seen. A character the font lacks is drawn as '?'.
#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/text_layout.h"

namespace tt {

struct Glyph {
  TextureId texture = kNoTexture;  // kNoTexture: nothing to draw (a space)
  PixelRect rect;                  // in the atlas page
  float left = 0;                  // the picture's left edge, right of the pen
  float top = 0;                   // the picture's top edge, above the baseline
};

class Font : public FontMetrics {
 public:
  static constexpr const char* kEnvironment = "TT_FONT";

  // TT_FONT when it is set, else the font among the data files. On failure returns nullptr and a
  // one-line explanation naming the file.
  static std::unique_ptr<Font> Load(std::string* error);
  static std::unique_ptr<Font> Open(const std::string& path, std::string* error);
  // The path Load would try first (for messages).
  static std::string DefaultPath();

  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const;
  // The reference lasts until the next GetGlyph.
  const Glyph& GetGlyph(char32_t code, int pixelSize);

  float Advance(char32_t code, int pixelSize) override;
  float Kerning(char32_t left, char32_t right, int pixelSize) override;
  float Ascent(int pixelSize) override;
  float Descent(int pixelSize) override;
  float LineSkip(int pixelSize) override;

  // Sizes are clamped to this range: below it nothing is legible, above it a page would overflow.
  static constexpr int kMinPixelSize = 4;
  static constexpr int kMaxPixelSize = 256;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tt
