// The words of the measured game and of the promotional clip come from the term table, in the language
// chosen, and follow a change of language like every other localised label.
#include <gtest/gtest.h>

#include <string>

#include "app/mode_start.h"
#include "core/events.h"
#include "core/static_data.h"
#include "localisation/menu_english.h"
#include "localisation/menu_german.h"
#include "localisation/menu_localiser.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/physics_system.h"
#include "platform/platform_context.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/services/recording_games_client.h"
#include "platform/ui/text_label.h"
#include "scenes/scenes.h"
#include "support/progress.h"
#include "support/shared_state.h"

namespace tt {
namespace {

// Loads a scene in one language, reads the text its labels show, and changes language through the
// scene's own localiser to see them follow. The wanted words come from the same tables, so
// rewording an entry needs no change here. The shared state is reset before and after each test,
// because progress and mode are set outside the world.
class SceneWords : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetSharedState(); }
  void TearDown() override { testing::ResetSharedState(); }
};

// One scene, loaded in `language` as a short game.
struct Scene {
  // Mode and progress are set before the load, so the scene already comes up in the wanted
  // language. One frame runs before a test reads a label.
  Scene(int index, const char* language) {
    RegisterScenes(world.scenes());
    world.AddSystem<PhysicsSystem>();
    PrepareGameMode("short");
    testing::SetProgress({.language = language, .tutorialShown = true});
    world.LoadSceneNow(index);
    world.RunFrame(1.0 / 60);
  }
  std::string Shown(const char* object) const {
    return world.FindByName(object)->GetComponent<TextLabel>()->text();
  }
  void SwitchLanguage(const char* language) {
    world.FindByName("Menu Localiser")->GetComponent<MenuLocaliser>()->LanguageButton(language);
  }

  // The context holds pointers to the store and the client, so it stands after them and before the
  // world. Destruction runs in reverse, so the world goes while its services still exist.
  MemoryPreferenceStore store;
  RecordingGamesClient games;
  ScopedPlatformContext context{&store, &games};
  World world;
};

TEST_F(SceneWords, TheBadgeAndTheDownloadCaptionAreInTheChosenLanguageAndFollowAChange) {
  struct Case {
    int scene;
    const char* label;
    std::string english, german;
  };
  const Case cases[] = {
      {kMeasuredGameScene, "Measured Game Badge Text", Menu_ENGLISH::MEASURED_GAME,
       Menu_GERMAN::MEASURED_GAME},
      {kPromoScene, "Download Button Text", Menu_ENGLISH::DOWNLOAD_NOW, Menu_GERMAN::DOWNLOAD_NOW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // SetUp runs once for the whole loop, so without this the second scene would start from what
    // the first left behind.
    testing::ResetSharedState();
    Scene scene(c.scene, "German");
    EXPECT_EQ(scene.Shown(c.label), c.german);
    scene.SwitchLanguage("English");
    EXPECT_EQ(scene.Shown(c.label), c.english);
    scene.SwitchLanguage("German");
    EXPECT_EQ(scene.Shown(c.label), c.german);
  }
}

TEST_F(SceneWords, TheWinScreenShowsItsButtonsInTheChosenLanguageWhenItComes) {
  Scene scene(kMeasuredGameScene, "German");
  EXPECT_FALSE(scene.world.FindByName("Win Screen")->activeSelf()) << "hidden until the win";
  // No frame runs between this raise and the reads below, so the words must be there at once.
  events::PanelManager::OnWinScreenSwitch.Raise(true);
  EXPECT_EQ(scene.Shown("Play Again Button Text"), Menu_GERMAN::PLAY_AGAIN_BUTTON);
  EXPECT_EQ(scene.Shown("Win Menu Button Text"), Menu_GERMAN::MENU_BUTTON);
}

}  // namespace
}  // namespace tt
