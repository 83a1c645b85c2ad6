#pragma once
// Traces the outer boundary of a picture's largest solid blob, along pixel edges.
#include <cstdint>
#include <vector>

#include "platform/engine/math.h"

namespace tt {

// `solid` holds width*height flags, row by row from the top. Takes the largest 4-connected blob of
// non-zero flags, fills its holes and pinch points (pixels touching only at a corner), and returns its
// boundary as a simple ring of pixel corners: x to the right, y DOWN (picture coordinates), one vertex
// per turn. Empty when nothing is solid.
std::vector<Vec2> TraceLargestBlob(const std::vector<std::uint8_t>& solid, int width, int height);

}  // namespace tt
