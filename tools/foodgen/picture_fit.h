#pragma once
// Crops a bitmap to its visible pixels and scales it so that its longer side fills a square.
#include <optional>

#include "platform/assets/rgba_image.h"

namespace tt::foodgen {

// A side x side picture with `source`'s visible pixels centred and its longer side exactly `side`
// pixels; empty when nothing in `source` is visible.
std::optional<RgbaImage> FitToSquare(const RgbaImage& source, int side);

}  // namespace tt::foodgen
