// The platform context: what class-wide code reaches, and what stands in when nothing was set up.
#include "platform/platform_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/static_data.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"
#include "services/achievement_manager.h"
#include "support/progress.h"

namespace tt {
namespace {

TEST(PlatformContext, ScopesInstallAndPutBackWhatWasThereBefore) {
  MemoryPreferenceStore outerStore, innerStore;
  RecordingGamesClient outerClient;
  {
    ScopedPlatformContext outer(&outerStore, &outerClient);
    {
      ScopedPlatformContext inner(&innerStore, nullptr);
      EXPECT_EQ(&PlatformContext::Preferences(), &innerStore);
      EXPECT_NE(&PlatformContext::Games(), &outerClient) << "nullptr means the stand-in, not the outer one";
    }
    EXPECT_EQ(&PlatformContext::Preferences(), &outerStore);
    EXPECT_EQ(&PlatformContext::Games(), &outerClient);
  }
  EXPECT_NE(&PlatformContext::Preferences(), &outerStore);
  EXPECT_NE(&PlatformContext::Games(), &outerClient);
}

// The stand-ins log once per process, so this runs in a freshly started copy of the test program.
TEST(PlatformContext, WithNothingSetUpSavesAndUnlocksGoToStandInsThatSayItOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto saysEachOnce = ::testing::Truly([](const std::string& err) {
    return err ==
           "No preference store is set up; progress is kept in memory only and will not be saved\n"
           "No games-service client is set up; sign-in, scores and achievements go nowhere\n";
  });
  EXPECT_EXIT(
      {
        testing::SetProgress({.totalFruitThrown = 12});
        StaticData::SaveData();
        testing::SetProgress({.totalFruitThrown = 0});
        StaticData::LoadData();  // kept in memory for the run, so the value comes back
        StaticData::SaveData();
        AchievementManager::UpdateAchievement("credits");
        AchievementManager::UpdateAchievement("credits");
        std::exit(StaticData::TotalFruitThrown() == 12 ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), saysEachOnce);
}

}  // namespace
}  // namespace tt
