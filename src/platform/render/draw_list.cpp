#include "platform/render/draw_list.h"

#include <cstring>

namespace tt {

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  pictures.clear();
  backdrop = {};
  sealed_ = 0;
}

std::uint32_t DrawList::Begin(TextureId texture) {
  // Nothing drawn after the backdrop joins its last batch.
  if (batches.empty() || batches.back().texture != texture || batches.size() == backdrop.batches ||
      batches.size() == sealed_) {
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

void ContentHash::Mix(const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (; bytes >= 8; bytes -= 8, p += 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  for (; bytes > 0; --bytes, ++p)
    h = (h ^ *p) * 0x100000001b3ull;
}

std::uint64_t BatchKey(const DrawList& list, std::size_t batch, Vec2 origin, std::uint64_t seed) {
  ContentHash hash{seed};
  const DrawBatch& b = list.batches[batch];
  const std::size_t end =
      batch + 1 < list.batches.size() ? list.batches[batch + 1].firstVertex : list.vertices.size();
  for (std::size_t v = b.firstVertex; v < end; ++v) {
    DrawVertex shifted = list.vertices[v];
    shifted.position = shifted.position - origin;
    hash.Mix(&shifted, sizeof shifted);
  }
  hash.Mix(list.indices.data() + b.firstIndex, b.indexCount * sizeof(std::uint32_t));
  const std::uint64_t texture[] = {b.texture, b.texture == kNoTexture ? 0 : Textures::Version(b.texture)};
  hash.Mix(texture, sizeof texture);
  return hash.h;
}

}  // namespace tt
