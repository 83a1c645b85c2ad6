/*
 * Collects a frame's triangles into batches by texture and derives keys from their bytes, so that
 * unchanged content can be recognised in a later frame. Begin opens or continues a batch and must
 * come before AddTriangle, which counts its indices into the last batch. Cut extends one running
 * key with whatever was added since the cut before, while BatchKey hashes a single batch on its
 * own, relative to an origin.
 */
#include "platform/render/draw_list.h"

#include <cstring>

namespace tt {

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  pictures.clear();
  cuts.clear();
  backdrop = {};
  sealed_ = 0;
  // These go back to zero together with the vectors: a count left above the new size would wrap
  // round in Cut's subtractions.
  hashedVertices_ = hashedIndices_ = hashedBatches_ = hashedPictures_ = 0;
  runningKey_ = 0;
  keyStarted_ = false;
}

std::uint64_t DrawList::Cut() {
  // The first call makes a cut even on an empty list, at index 0, because the background colour
  // has yet to enter the key.
  if (keyStarted_ && hashedIndices_ == indices.size() && hashedVertices_ == vertices.size() &&
      hashedBatches_ == batches.size() && hashedPictures_ == pictures.size())
    return runningKey_;
  ContentHash hash;
  if (keyStarted_) {
    hash.h = runningKey_;
  } else {
    hash.Mix(&clearColor, sizeof clearColor);  // the colour everything is drawn over
    keyStarted_ = true;
  }
  hash.Mix(vertices.data() + hashedVertices_, (vertices.size() - hashedVertices_) * sizeof(DrawVertex));
  hash.Mix(indices.data() + hashedIndices_, (indices.size() - hashedIndices_) * sizeof(std::uint32_t));
  // A batch is hashed once, when it begins: its texture (with the version it had) and where it starts.
  for (std::size_t b = hashedBatches_; b < batches.size(); ++b) {
    // The index count is left out because the batch may still grow after this cut; its indices
    // enter the key through the index hash above.
    const DrawBatch& batch = batches[b];
    const std::uint64_t fields[] = {static_cast<std::uint64_t>(batch.texture),
                                    batch.texture == kNoTexture ? 0 : Textures::Version(batch.texture),
                                    batch.firstVertex, batch.firstIndex};
    hash.Mix(fields, sizeof fields);
  }
  for (std::size_t p = hashedPictures_; p < pictures.size(); ++p) {
    const ShapePicture& pic = pictures[p];
    const std::int64_t fields[] = {pic.batch, static_cast<std::int64_t>(pic.key), pic.x, pic.y, pic.width,
                                   pic.height};
    hash.Mix(fields, sizeof fields);
  }
  hashedVertices_ = vertices.size();
  hashedIndices_ = indices.size();
  hashedBatches_ = batches.size();
  hashedPictures_ = pictures.size();
  runningKey_ = hash.h;
  cuts.push_back({static_cast<std::uint32_t>(indices.size()), runningKey_});
  return runningKey_;
}

std::uint32_t DrawList::Begin(TextureId texture) {
  // Nothing drawn after the backdrop joins its last batch.
  if (batches.empty() || batches.back().texture != texture || batches.size() == backdrop.batches ||
      batches.size() == sealed_) {
    batches.push_back({texture, static_cast<std::uint32_t>(vertices.size()),
                       static_cast<std::uint32_t>(indices.size()), 0});
  }
  // A batch that starts at vertex 40 in a list of 46 gives 6.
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
    // Multiplication carries bits only upwards, so this folds the high ones back into the low
    // ones.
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
    // A vertex at x 130 with origin 100 and one at x 230 with origin 200 both hash as 30, so a
    // moved batch keeps its key.
    shifted.position = shifted.position - origin;
    hash.Mix(&shifted, sizeof shifted);
  }
  hash.Mix(list.indices.data() + b.firstIndex, b.indexCount * sizeof(std::uint32_t));
  const std::uint64_t texture[] = {b.texture, b.texture == kNoTexture ? 0 : Textures::Version(b.texture)};
  hash.Mix(texture, sizeof texture);
  return hash.h;
}

}  // namespace tt
