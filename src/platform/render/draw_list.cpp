#include "platform/render/draw_list.h"

namespace tt {

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  backdrop = {};
}

std::uint32_t DrawList::Begin(TextureId texture) {
  // Nothing drawn after the backdrop joins its last batch.
  if (batches.empty() || batches.back().texture != texture || batches.size() == backdrop.batches) {
    batches.push_back({texture, static_cast<std::uint32_t>(vertices.size()),
                       static_cast<std::uint32_t>(indices.size()), 0});
  }
  return static_cast<std::uint32_t>(vertices.size()) - batches.back().firstVertex;
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
  batches.back().indexCount += 3;
}

}  // namespace tt
