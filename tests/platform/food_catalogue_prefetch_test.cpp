// Reading the food catalogue ahead, while the window opens: the first load of that folder gets what
// a load would have read (or the same error), later loads and loads of other folders read the files.
#include "platform/assets/food_catalogue_prefetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/assets/food_asset_files.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

void CopyAssets(const fs::path& to) {
  for (const char* file : {kFoodsJsonFile, kFoodAtlasFile})
    fs::copy_file(FoodCatalogue::DefaultAssetDir() / file, to / file);
}

TEST(FoodCataloguePrefetch, TheFirstLoadOfItsFolderGetsTheCatalogueALoadReadsAndLaterLoadsReadTheFiles) {
  testing::TempFolder assets;
  CopyAssets(assets.path());
  std::string error;
  const std::optional<FoodCatalogue> read = FoodCatalogue::Read(assets.path(), &error);
  ASSERT_TRUE(read) << error;

  FoodCataloguePrefetch prefetch(assets.path());
  const std::optional<FoodCatalogue> first = FoodCatalogue::Load(assets.path(), &error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(first->Count(), read->Count());
  EXPECT_EQ(first->Pictures().size(), read->Pictures().size());
  EXPECT_EQ(first->AtlasWidth(), read->AtlasWidth());
  EXPECT_TRUE(first->AtlasPixels() == read->AtlasPixels());
  for (int i = 0; i < read->Count(); ++i)
    EXPECT_EQ(first->Kind(i).outline, read->Kind(i).outline) << i;

  // Nothing is left to take: a second load reads the folder as it is now.
  fs::remove(assets / kFoodAtlasFile);
  EXPECT_FALSE(FoodCatalogue::Load(assets.path(), &error));
  EXPECT_NE(error.find(kFoodAtlasFile), std::string::npos) << error;
}

TEST(FoodCataloguePrefetch, ABrokenFolderGivesTheErrorALoadGives) {
  testing::TempFolder assets;
  CopyAssets(assets.path());
  testing::WriteText(assets / kFoodsJsonFile, "{\"format\": 1, \"foods\": [");
  std::string direct, prefetched;
  EXPECT_FALSE(FoodCatalogue::Read(assets.path(), &direct));
  ASSERT_FALSE(direct.empty());
  FoodCataloguePrefetch prefetch(assets.path());
  EXPECT_FALSE(FoodCatalogue::Load(assets.path(), &prefetched));
  EXPECT_EQ(prefetched, direct);
}

TEST(FoodCataloguePrefetch, AnotherFolderIsReadAsItIsAndAPrefetchNobodyTookEndsCleanly) {
  testing::TempFolder ahead, other;
  CopyAssets(ahead.path());
  std::string error;
  {
    FoodCataloguePrefetch prefetch(ahead.path());
    EXPECT_FALSE(FoodCatalogue::Load(other.path(), &error)) << "the empty folder took the other's catalogue";
    EXPECT_FALSE(FoodCataloguePrefetch::Take(other.path()));
  }
  // Gone with its owner: nothing is taken from a prefetch that ended.
  EXPECT_FALSE(FoodCataloguePrefetch::Take(ahead.path()));
  EXPECT_TRUE(FoodCatalogue::Load(ahead.path(), &error)) << error;
}

}  // namespace
}  // namespace tt
