#include "scenes/menu_scene.h"

#include "localisation/localiser.h"
#include "localisation/menu_localiser.h"
#include "menus/game_loader.h"
#include "menus/scene_curtain.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "scenes/audio_objects.h"
#include "scenes/game_feedback_objects.h"
#include "scenes/games_service_screen_objects.h"
#include "scenes/menu_background.h"
#include "scenes/menu_panels.h"
#include "scenes/second_copy_notice.h"
#include "scenes/ui_parts.h"
#include "services/google_play_init.h"

namespace tt {

namespace {
// Above everything: the menu opens behind it and it fades away.
void AddCurtain(World& world) {
  GameObject& layer = AddCanvas(world, "Menu Curtain Canvas", 1000);
  GameObject& curtain = world.CreateObject("Menu Curtain");
  curtain.SetParent(&layer);
  StretchUi(curtain);
  curtain.AddComponent<Image>(SceneCurtain::kOpaque);
  curtain.AddComponent<SceneCurtain>();
}
}  // namespace

void BuildMenuScene(World& world) {
  GameObject& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().localPosition = {0, 0, -10};

  GameObject& texts = world.CreateObject("Menu Localiser");
  MenuLocaliser& localiser = texts.AddComponent<MenuLocaliser>();
  // Asks the device for a language should none be known when the first scene starts.
  texts.AddComponent<Localiser>();
  // Plays the music and the sounds for the whole run, whichever scene opens first; a later copy removes
  // itself.
  AddAudioControl(world);
  // Signs in once per run, whichever scene opens first; a later copy removes itself.
  world.CreateObject("Games Service").AddComponent<GooglePlayInit>();

  // Built first: an open games-service screen answers the back key before the menu does.
  AddGamesServiceScreens(world);
  AddMenuBackground(world);
  GameObject& canvas = AddCanvas(world, "Menu Canvas", 10);
  GameLoader& loader = canvas.AddComponent<GameLoader>();
  const MenuPanels panels = AddMenuPanels(world, canvas, loader, localiser);
  loader.mainMenu = panels.mainMenu;
  loader.playMenu = panels.playMenu;
  loader.settingsMenu = panels.settingsMenu;
  loader.credits = panels.credits;
  loader.playBack = panels.playBack;
  loader.settingsBack = panels.settingsBack;
  loader.creditsBack = panels.creditsBack;
  MakeSoundSwitch(panels.soundButton);

  AddSecondCopyNotice(world);
  AddAchievementCard(world);  // leaving the credits unlocks one here
  AddCurtain(world);
}

}  // namespace tt
