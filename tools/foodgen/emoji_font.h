#pragma once
// The colour emoji font, opened at the size of its bitmap strike, drawing one emoji at a time.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/rgba_image.h"

struct _TTF_Font;

namespace tt::foodgen {

class EmojiFont {
 public:
  // Fails with a one-line reason naming the font package when the file is missing or unusable.
  static std::optional<EmojiFont> Open(const std::filesystem::path& path, std::string* error);

  EmojiFont(EmojiFont&&) noexcept;
  EmojiFont& operator=(EmojiFont&&) noexcept;
  ~EmojiFont();

  // The emoji's bitmap; fails when the font lacks a code point of it (it would draw an empty box).
  std::optional<RgbaImage> Draw(std::string_view utf8, std::string* error) const;

 private:
  struct Closer {
    void operator()(_TTF_Font* font) const;
  };
  EmojiFont() = default;
  std::unique_ptr<_TTF_Font, Closer> font_;
  bool ttfStarted_ = false;
  std::optional<RgbaImage> missingGlyph_;  // what the font draws for a code point it lacks
};

}  // namespace tt::foodgen
