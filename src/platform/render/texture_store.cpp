/*
 * Keeps the pictures in one list whose slots are never erased, so a removed picture's number is
 * not given out again.
 */
#include "platform/render/texture_store.h"

namespace tt {

TextureId Textures::Add(RgbaImage image) {
  // Versions start at 1, as 0 is the answer for an unknown number.
  entries_.push_back({std::make_unique<RgbaImage>(std::move(image)), 1});
  return static_cast<TextureId>(entries_.size());
}

const RgbaImage* Textures::Get(TextureId id) {
  if (id == kNoTexture || id > entries_.size()) return nullptr;
  return entries_[id - 1].image.get();
}

std::uint64_t Textures::Version(TextureId id) {
  if (id == kNoTexture || id > entries_.size()) return 0;
  return entries_[id - 1].version;
}

RgbaImage* Textures::Edit(TextureId id) {
  if (id == kNoTexture || id > entries_.size() || !entries_[id - 1].image) return nullptr;
  // Counted before the caller writes, so a later change needs a new Edit call.
  ++entries_[id - 1].version;
  return entries_[id - 1].image.get();
}

void Textures::Remove(TextureId id) {
  if (id == kNoTexture || id > entries_.size()) return;
  entries_[id - 1].image.reset();
  ++entries_[id - 1].version;
}

}  // namespace tt
