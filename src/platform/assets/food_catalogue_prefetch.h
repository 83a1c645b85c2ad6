#pragma once
// Reads the food catalogue (foods.json and the atlas picture, about 20 ms, most of it decoding the
// picture) on a thread of its own while the window opens. While a FoodCataloguePrefetch lives, the
// first FoodCatalogue::Load of its folder takes what it read, waiting for the read if it is not done,
// instead of reading the files again; later loads read the files. The result, and so every error line,
// is the one Load gives, logged where it was before: by the code that asked for the catalogue.
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "platform/assets/food_catalogue.h"

namespace tt {

class FoodCataloguePrefetch {
 public:
  // Starts reading. One at a time, made and ended on the main thread.
  explicit FoodCataloguePrefetch(std::filesystem::path assetDir);
  // Waits for a read nobody took.
  ~FoodCataloguePrefetch();
  FoodCataloguePrefetch(const FoodCataloguePrefetch&) = delete;
  FoodCataloguePrefetch& operator=(const FoodCataloguePrefetch&) = delete;

  struct Result {
    std::optional<FoodCatalogue> catalogue;
    std::string error;
  };
  // For FoodCatalogue::Load: what was read for `assetDir`, once; nothing when no prefetch of that folder
  // is waiting.
  static std::optional<Result> Take(const std::filesystem::path& assetDir);

 private:
  std::filesystem::path assetDir_;
  std::future<Result> read_;
  static inline FoodCataloguePrefetch* current_ = nullptr;
};

}  // namespace tt
