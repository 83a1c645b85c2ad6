#pragma once
// One frame as the back-ends draw it: coloured, optionally textured triangles in screen pixels (y up
// from the bottom-left), in batches that share a texture, drawn in order over a cleared background.
// Everything gameplay sets up becomes this list; a back-end only uploads textures and draws triangles.
#include <cstdint>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/texture_store.h"

namespace tt {

struct DrawVertex {
  Vec2 position;  // screen pixels
  Color color;
  Vec2 uv;  // 0..1 across the texture, from its top-left; unused without one
};

struct DrawBatch {
  TextureId texture = kNoTexture;
  std::uint32_t firstVertex = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;  // indices count from firstVertex
};

// The first `batches` batches of a list are the backdrop: the still background, the same picture as
// long as `key` stays the same. A back-end may keep it from an earlier frame with the same key and
// screen size instead of drawing those batches again.
struct Backdrop {
  std::uint32_t batches = 0;
  std::uint64_t key = 0;
};

// A batch that is one still shape (a UI card's rounded background): its triangles lie inside the
// screen pixels [x, x + width) x [y, y + height) (y up), and equal keys draw equal pictures there up
// to a shift by whole pixels. A back-end may draw it once into a picture and copy that from then on.
struct ShapePicture {
  std::uint32_t batch = 0;
  std::uint64_t key = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

// A place between two drawn things (a sprite, a line, a label, a UI image or label) where the frame can
// be cut in two: the first `index` indices are everything drawn before it. `key` stands for all of that
// (the background colour and every vertex, index, batch, texture version and picture up to there), so a
// cut with the same key as one of an earlier frame starts from the same picture. A back-end may keep
// the picture up to a cut that stays the same from frame to frame and draw only what follows it.
struct DrawCut {
  std::uint32_t index = 0;
  std::uint64_t key = 0;
};

class DrawList {
 public:
  Color clearColor{0, 0, 0, 1};
  Backdrop backdrop;
  std::vector<ShapePicture> pictures;  // in batch order
  std::vector<DrawCut> cuts;           // in drawing order; when there is a backdrop, the first is its end
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<DrawBatch> batches;

  void Clear();
  // Starts (or continues, when the texture is the same) a batch and returns the index that the next
  // vertex will have inside it.
  std::uint32_t Begin(TextureId texture);
  // Whatever is drawn next starts a batch of its own.
  void Seal() { sealed_ = batches.size(); }
  void AddVertex(DrawVertex v) { vertices.push_back(v); }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  std::size_t TriangleCount() const { return indices.size() / 3; }
  // Marks a cut after what was drawn so far and returns its key (nothing new since the last cut: no
  // new cut, its key again).
  std::uint64_t Cut();

 private:
  std::size_t sealed_ = 0;
  // What the last cut has taken into its key.
  std::size_t hashedVertices_ = 0, hashedIndices_ = 0, hashedBatches_ = 0, hashedPictures_ = 0;
  std::uint64_t runningKey_ = 0;
  bool keyStarted_ = false;
};

// A quick 64-bit hash of drawn content (FNV-style, mixing eight bytes at a time): equal bytes give equal
// keys, so a cached picture can be told from a changed one.
struct ContentHash {
  std::uint64_t h = 0xcbf29ce484222325ull;
  void Mix(const void* data, std::size_t bytes);
};

// What batch `batch` shows, shifted by -`origin` (whole pixels), as one number: its triangles, their
// colours and its texture; `seed` starts the hash.
std::uint64_t BatchKey(const DrawList& list, std::size_t batch, Vec2 origin,
                       std::uint64_t seed = 0xcbf29ce484222325ull);

}  // namespace tt
