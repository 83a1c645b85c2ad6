#pragma once
// The game's pictures on disk (the food atlas, screenshots, the icon): 8-bit RGBA PNG, compressed, read
// and written through libpng. A file that is not a PNG, declares an impossible size or is cut short is
// refused with a one-line reason.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/rgba_image.h"

namespace tt {

// Written as every output is (output_file.h): a file is replaced only when complete.
bool WritePngPicture(const std::filesystem::path& path, const RgbaImage& image, std::string* error);
std::optional<RgbaImage> ReadPngPicture(const std::filesystem::path& path, std::string* error);
// The same from the file's bytes; `name` starts the error line.
std::optional<RgbaImage> ParsePngPicture(std::string_view bytes, const std::string& name, std::string* error);

}  // namespace tt
