/*
 * Builds clip paths under the asset directory's sounds folder, without checking that they exist.
 */
#include "platform/audio/clip_files.h"

#include "platform/assets/food_catalogue.h"

namespace tt {

std::filesystem::path ClipFolder() {
  return FoodCatalogue::DefaultAssetDir() / "sounds";
}

std::filesystem::path MusicClipPath() {
  return ClipFolder() / clip_files::kMusic;
}

}  // namespace tt
