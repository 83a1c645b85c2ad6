/*
 * Runs one catalogue read through a future and hands its result, found by a static pointer, to the
 * first taker naming the same folder.
 */
#include "platform/assets/food_catalogue_prefetch.h"

#include <utility>

namespace tt {

FoodCataloguePrefetch::FoodCataloguePrefetch(std::filesystem::path assetDir)
    : assetDir_(std::move(assetDir)) {
#ifdef __EMSCRIPTEN__
  constexpr auto kWhen = std::launch::deferred;  // no threads in a browser: read when first taken
#else
  constexpr auto kWhen = std::launch::async;
#endif
  // The task holds its own copy of the folder, so it touches no member.
  read_ = std::async(kWhen, [dir = assetDir_] {
    Result r;
    r.catalogue = FoodCatalogue::Read(dir, &r.error);
    return r;
  });
  current_ = this;
}

FoodCataloguePrefetch::~FoodCataloguePrefetch() {
  if (current_ == this) current_ = nullptr;
  if (read_.valid()) read_.wait();
}

std::optional<FoodCataloguePrefetch::Result> FoodCataloguePrefetch::Take(
    const std::filesystem::path& assetDir) {
  FoodCataloguePrefetch* p = current_;
  // get() leaves the future invalid, so a second call stops here.
  if (!p || !p->read_.valid() || p->assetDir_ != assetDir) return std::nullopt;
  return p->read_.get();
}

}  // namespace tt
