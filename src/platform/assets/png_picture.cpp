/*
 * Pictures pass between memory and PNG files through libpng's simplified API, with the whole file
 * held in one buffer either way. Writing checks the image, encodes it in memory and only then
 * touches the disk, so an encoding failure leaves the target alone. Reading checks the file's
 * size, loads it and hands the bytes to the parser, which checks the declared dimensions before it
 * allocates pixels.
 */
#include "platform/assets/png_picture.h"

#include <png.h>

#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/files/output_file.h"

namespace tt {

namespace {
// A compressed atlas is far smaller than its pixels; a file this big is not one.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} << 20;
}  // namespace

bool WritePngPicture(const std::filesystem::path& path, const RgbaImage& image, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = path.string() + ": " + why;
    return false;
  };
  // The sides are bounded before they are multiplied, which caps the product at 16384 * 16384 * 4
  // bytes, or 1 GiB.
  if (image.width <= 0 || image.height <= 0 || image.width > kMaxRgbaImageSide ||
      image.height > kMaxRgbaImageSide ||
      image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
    return fail("image size does not match its pixels");
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // With a null buffer the first call only reports the space needed; the second call encodes into
  // it.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
    return fail(std::string("cannot encode the picture (") + png.message + ")");
  std::vector<char> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
    return fail(std::string("cannot encode the picture (") + png.message + ")");
  // The second call sets size to the bytes really written, so the view uses it and not the
  // buffer's length.
  if (std::optional<std::string> why =
          WriteOutputFile(path, std::string_view(bytes.data(), size), FileAccess::kShared)) {
    if (error) *error = *why;  // names the path already
    return false;
  }
  return true;
}

std::optional<RgbaImage> ReadPngPicture(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) {
    if (error) *error = path.string() + ": cannot open";
    return std::nullopt;
  }
  // Tested before the read below, so that an oversized file is never pulled into memory.
  if (fileSize > kMaxFileBytes) {
    if (error) *error = path.string() + ": too big for a picture";
    return std::nullopt;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  return ParsePngPicture(bytes, path.string(), error);
}

std::optional<RgbaImage> ParsePngPicture(std::string_view bytes, const std::string& name,
                                         std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<RgbaImage> {
    if (error) *error = name + ": " + why;
    return std::nullopt;
  };
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // This step parses only the header, which makes the dimensions known while nothing has been
  // allocated for pixels.
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
    return fail(std::string("not a PNG picture (") + png.message + ")");
  if (png.width == 0 || png.height == 0 || png.width > kMaxRgbaImageSide || png.height > kMaxRgbaImageSide) {
    // A successful begin holds decoder state that finish_read would release; leaving before that
    // call means freeing it here.
    png_image_free(&png);
    return fail("impossible image size");
  }
  // Set after begin, which fills in the file's own format; libpng then converts grey or palette
  // pictures to four bytes a pixel.
  png.format = PNG_FORMAT_RGBA;
  RgbaImage image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
    return fail(std::string("damaged or cut short (") + png.message + ")");
  return image;
}

}  // namespace tt
